// Shows one sprite in the world, with its pivot on the node.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteView : public Drawable {
 public:
  Rect WorldBounds() const;  // ignores rotation
  void Draw(Batch& batch) override;

  Sprite sprite;
  Color color{1.f, 1.f, 1.f, 1.f};
};

}  // namespace engine
