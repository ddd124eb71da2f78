/*
 * Changes one part of a node, label or material by reading the present value, replacing that part
 * and writing the whole back. The pivot and anchor functions also shift the node against the move
 * that the change alone would cause, so its rectangle stays where it was.
 */
#include "ui/Util_Extension.h"

namespace Qb::Kivo::Util_Extension {
namespace {

void Shift(Node& node, Vec2 by) { node.SetAnchoredPosition(node.AnchoredPosition() + by); }

}  // namespace

void SetPositionXY(Node& node, Vec2 p) { node.SetWorldPosition(Vec3(p, node.WorldPosition().z)); }
void SetPositionZ(Node& node, float z) { node.SetWorldPosition(Vec3(Vec2(node.WorldPosition()), z)); }
void SetLocalPositionZ(Node& node, float z) { node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), z)); }
void SetAnchoredPositionX(Node& node, float v) { node.SetAnchoredPosition({v, node.AnchoredPosition().y}); }
void SetAnchoredPositionY(Node& node, float v) { node.SetAnchoredPosition({node.AnchoredPosition().x, v}); }
void AddAnchoredPositionX(Node& node, float v) { Shift(node, {v, 0}); }
void AddAnchoredPositionY(Node& node, float v) { Shift(node, {0, v}); }
void SetSizeDeltaW(Node& node, float v) { node.SetSizeDelta({v, node.SizeDelta().y}); }
void SetSizeDeltaH(Node& node, float v) { node.SetSizeDelta({node.SizeDelta().x, v}); }

void SetOffset(Node& node, float left, float top, float right, float bottom) {
  const Vec2 min = node.AnchorMin(), max = node.AnchorMax();
  // The old anchors are put back after Stretch, which takes the bottom second and the top last.
  node.Stretch(left, bottom, right, top).SetAnchors(min, max);
}

void UpdatePreferredSize(Label& text, bool width, bool height) {
  const Vec2 now = text.GetNode().SizeDelta();
  text.GetNode().SetSizeDelta({width ? text.PreferredWidth() : now.x, height ? text.PreferredHeight() : now.y});
}

void SetPivotWithKeepPosition(Node& node, Vec2 p) {
  Shift(node, (p - node.Pivot()) * node.SizeDelta());
  node.SetPivot(p);
}

void SetPivotFixPosition(Node& node, Vec2 p) {
  if (ApproximatelyEqual(node.Pivot(), p)) return;
  // The scale counts here: moving the pivot from 0.5 to 1 on a width of 100 at scale 2 shifts the
  // node by 100, not 50.
  Shift(node, (p - node.Pivot()) * node.SizeDelta() * Vec2(node.LocalScale()));
  node.SetPivot(p);
}

void SetAnchorWithKeepPosition(Node& node, Vec2 min, Vec2 max) {
  const Node* parent = node.Parent();
  if (!parent || parent->Size() == Vec2(0)) return;  // a node of the world has no rectangle to anchor in
  // In a parent 200 wide, stretching a centred node of width 50 from anchors 0.5 to 0 and 1 gives
  // moves of -100 and 100. Its size delta becomes -150, and 200 - 150 is still 50.
  const Vec2 minMove = (min - node.AnchorMin()) * parent->Size(), maxMove = (max - node.AnchorMax()) * parent->Size();
  const Vec2 sizeDelta = node.SizeDelta() + minMove - maxMove;
  Shift(node, -(maxMove * node.Pivot() + minMove * (1.f - node.Pivot())));
  node.SetAnchors(min, max).SetSizeDelta(sizeDelta);
}

void SetAlpha(Material& material, float alpha) {
  constexpr std::string_view kProperty = "_Color";
  const auto found = material.GetValues().find(kProperty);
  // A property that is missing or holds another type counts as white.
  const Vec4* color = found == material.GetValues().end() ? nullptr : std::get_if<Vec4>(&found->second);
  material.Set(kProperty, Vec4(color ? Vec3(*color) : Vec3(1), alpha));
}

Vec2 ConvertEightDirection(Vec2 v) {
  constexpr Vec2 kDown{0, -1}, kUp{0, 1};
  // Each sector ends at its angle from straight down, which is positive to the right.
  constexpr std::pair<float, Vec2> kSectors[] = {
      {-2.7488937f, kUp},     {-1.9634955f, Util::UnitVector2LeftUp},
      {-1.1780972f, {-1, 0}}, {-0.3926991f, Util::UnitVector2LeftDown},
      {0.3926991f, kDown},    {1.1780972f, Util::UnitVector2RightDown},
      {1.9634955f, {1, 0}},   {2.7488937f, Util::UnitVector2RightUp},
  };
  if (ApproximatelyZero(v)) return Vec2(0);
  const float angle = AngleSignToRadian(v, kDown);
  // The ends rise, so the first one that is not below the angle decides. (1, 0.2) lies at about
  // 1.77, between 1.1780972 and 1.9634955, and becomes {1, 0}. Straight up lies where the angle
  // changes sign, so it needs both the first sector and the return after the loop.
  for (const auto& [end, direction] : kSectors) {
    if (angle <= end) return direction;
  }
  return kUp;
}

// A rate of 0.75 at a scale of 2 reads the curve at 0.5, while exactly 1 still reads its end. Only
// one turn is taken off.
float EvaluateRepeatCorrect(const Curve& curve, float rate, float totalScale) {
  const float time = rate * totalScale;
  return curve.At(time > 1 ? time - 1 : time);
}

}  // namespace Qb::Kivo::Util_Extension
