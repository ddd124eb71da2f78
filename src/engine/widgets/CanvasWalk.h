// The one walk over a widget tree that drawing, hit tests and inspection share,
// so that they agree on what is in front, faded and clipped.
#pragma once

#include <optional>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"

namespace engine {

// What a graphic inherits from the nodes above it.
struct Surroundings {
  const Canvas* canvas = nullptr;
  Mat4 worldToScreen{1};
  Color tint;
  bool takesTaps = true;
  std::optional<Rect> clip;  // in screen pixels

  // Takes in the canvas, group and mask on `node`.
  void Enter(const Node& node);
  // The part of the node's upright bounds that is on the screen and not clipped.
  Rect VisibleBounds(const Node& node) const;
  // What holds for the children of `node`.
  static Surroundings Below(const Node* node);
};

// Calls visit(graphic, surroundings) for each running graphic under a canvas, back to front within one sort order.
// A branch for which skip(surroundings) holds is left out.
template <class Skip, class Visit>
void WalkGraphics(const Node& node, Surroundings around, const Skip& skip, const Visit& visit) {
  around.Enter(node);
  if (skip(around)) return;
  if (Graphic* graphic = around.canvas ? node.Get<Graphic>() : nullptr) {
    if (graphic->IsRunning()) visit(*graphic, around);
    if (graphic->TintsChildren()) around.tint = around.tint * graphic->Tint();
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) WalkGraphics(*child, around, skip, visit);
  }
}

}  // namespace engine
