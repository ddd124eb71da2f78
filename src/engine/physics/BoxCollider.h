// An upright box around its node, which taps and other boxes can ask for. Queries
// see running colliders only and answer front to back, ties in the order of the
// scene tree.
#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider : public Component {
 public:
  // The first collider of these layers that holds the point, or null.
  static BoxCollider* At(Vec2 point, LayerMask layers = kAllLayers);

  // The other colliders that overlap this one.
  std::vector<BoxCollider*> Overlapping(LayerMask layers = kAllLayers) const;
  Rect WorldBounds() const;

  Vec2 size{1.f};    // in the node's own units
  Vec2 offset{0.f};  // of the centre
};

}  // namespace engine
