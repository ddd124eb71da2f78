/*
 * Gathers what the nodes above a graphic impose on it, from the root down, and maps node
 * rectangles to upright screen bounds. Below enters the ancestors in turn, and Enter updates one
 * state with the canvas first, then the group, then the mask.
 */
#include "engine/widgets/CanvasWalk.h"

#include "engine/Screen.h"

namespace engine {
namespace {

Rect UprightBounds(const Node& node, const Mat4& worldToScreen) {
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  for (const Vec3& corner : node.WorldCorners()) {
    const Vec2 point = worldToScreen * Vec4(corner, 1);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

}  // namespace

void Surroundings::Enter(const Node& node) {
  if (node.Components().empty()) return;
  if (const Canvas* own = node.Get<Canvas>()) {
    // Null under a canvas that is not running; WalkGraphics then visits no graphic until a nested
    // canvas sets it again.
    canvas = own->IsRunning() ? own : nullptr;
    worldToScreen = own->WorldToScreen();
  }
  const auto* group = node.Get<GroupAlpha>();
  if (group && group->IsEnabled()) {
    tint.a *= Clamp01(group->Alpha());
    takesTaps = takesTaps && group->takesTaps && (group->takesTapsWhenClear || group->Alpha() > 0);
  }
  // Needs worldToScreen as set above. VisibleBounds cuts with the clip so far, so a mask inside
  // another can only narrow it.
  if (const auto* mask = node.Get<ClipMask>(); mask && mask->IsEnabled()) clip = VisibleBounds(node);
}

Rect Surroundings::VisibleBounds(const Node& node) const {
  return UprightBounds(node, worldToScreen).Intersection(clip.value_or(Rect::Between(Vec2(0), Screen::kSize)));
}

Surroundings Surroundings::Below(const Node* node) {
  if (!node) return {};
  Surroundings around = Below(node->Parent());
  around.Enter(*node);
  return around;
}

Rect ScreenBounds(const Node& node) {
  const Canvas* canvas = node.GetAbove<Canvas>();
  return UprightBounds(node, canvas ? canvas->WorldToScreen() : Mat4(1));
}

Vec2 ScreenPosition(const Node& node) { return ScreenBounds(node).Center(); }

Vec2 ScreenToLocal(const Node& node, Vec2 screen) {
  const Canvas* canvas = node.GetAbove<Canvas>();
  return node.ToLocal(canvas ? canvas->ScreenToWorld(screen) : Vec3(screen, 0));
}

}  // namespace engine
