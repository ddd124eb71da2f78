/*
 * Answers what can be read and tapped by looking at the live scene. For texts, it gathers the
 * visible graphics back to front and lets each opaque rectangle wipe out the texts behind it. For
 * taps, it walks the active nodes and casts real rays through EventSystem, so whatever blocks a
 * tap blocks it here too. Nothing is kept between calls.
 */
#include "engine/widgets/Inspect.h"

#include "engine/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

constexpr float kFaintestReadable = 0.05f;
constexpr float kOpaque = 0.99f;

// Fractions of a node's visible bounds, the middle first. The rim finds a backdrop around its window.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

struct Shown {
  Graphic* graphic;
  Rect bounds;
  float alpha;
  int sortOrder;
};

std::vector<Shown> ShownGraphics() {
  std::vector<Shown> shown;
  WalkGraphics(
      World::Current().Top(), {}, [](const Surroundings& around) { return around.tint.a < kFaintestReadable; },
      [&](Graphic& graphic, const Surroundings& around) {
        // The factors multiply: 0.5, 0.5 and 0.15 give 0.0375, which is too faint to list.
        const float alpha = around.tint.a * graphic.Tint().a * graphic.GetColor().a;
        const Rect bounds = around.VisibleBounds(graphic.GetNode());
        if (alpha >= kFaintestReadable && !bounds.IsEmpty()) {
          shown.push_back({&graphic, bounds, alpha, around.canvas->SortOrder()});
        }
      });
  // Must be stable, so that graphics with equal sort orders keep the order of the walk.
  std::ranges::stable_sort(shown, {}, &Shown::sortOrder);
  return shown;
}

// Only a plain rectangle is known to have no see-through parts.
bool IsPlainCover(const Shown& shown) {
  const auto* image = dynamic_cast<const Image*>(shown.graphic);
  return image && !image->GetSprite() && !image->GetMaterial() && image->Fill() >= 1 && shown.alpha >= kOpaque;
}

Node* PressedBy(Node* hit) {
  // A press handler, where one is found, takes precedence over a click handler.
  Node* down = FindHandler<DownHandler>(hit);
  return down ? down : FindHandler<ClickHandler>(hit);
}

void CollectTappable(Node& node, std::vector<Tappable>& found) {
  const auto* control = node.Get<Control>();
  // Only the handling node itself is listed, not the graphics inside it that pass their taps up to
  // it.
  if (PressedBy(&node) == &node && (!control || control->AcceptsInput())) {
    if (const auto point = TapPoint(node)) found.push_back({&node, *point});
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) CollectTappable(*child, found);
  }
}

}  // namespace

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  for (const Shown& shown : ShownGraphics()) {
    if (IsPlainCover(shown)) {
      // Only texts gathered so far are tested, which are those behind the cover, and each by its
      // middle alone.
      std::erase_if(texts, [&](const VisibleText& text) { return shown.bounds.Contains(text.position); });
    }
    auto* label = dynamic_cast<Label*>(shown.graphic);
    if (label && !label->Mesh().empty())
      texts.push_back({label->PlainText(), &label->GetNode(), shown.bounds.Center()});
  }
  return texts;
}

std::vector<Tappable> TappableNodes() {
  std::vector<Tappable> found;
  CollectTappable(World::Current().Top(), found);
  return found;
}

std::optional<Vec2> TapPoint(Node& node) {
  const Surroundings around = Surroundings::Below(&node);
  if (!node.IsActiveInTree() || !around.canvas) return std::nullopt;
  const Rect bounds = around.VisibleBounds(node);
  if (bounds.IsEmpty()) return std::nullopt;
  const Node* control = PressedBy(&node);
  for (float y : kProbes) {
    for (float x : kProbes) {
      const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y);
      Node* hit = EventSystem::Raycast(point);
      // For a label inside a button, a hit on another part of that button counts as well. Without
      // a handler, the hit must be the node or lie below it.
      if (hit && (control ? PressedBy(hit) == control : hit->IsWithin(node))) return point;
    }
  }
  return std::nullopt;
}

}  // namespace engine
