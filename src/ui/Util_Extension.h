// Conveniences for nodes, colours, curves, vectors and texts. Each setter changes
// only what it names and keeps the rest.
#pragma once

#include <string_view>

#include "engine/render/SpriteView.h"
#include "engine/widgets/Label.h"
#include "framework/Prelude.h"
#include "framework/util/Numbers.h"

namespace Qb::Kivo::Util_Extension {

// --- Positions and sizes

void SetPositionXY(Node& node, Vec2 p);
void SetPositionZ(Node& node, float z);
void SetLocalPositionZ(Node& node, float z);
void SetAnchoredPositionX(Node& node, float v);
void SetAnchoredPositionY(Node& node, float v);
void AddAnchoredPositionX(Node& node, float v);
void AddAnchoredPositionY(Node& node, float v);
void SetSizeDeltaW(Node& node, float v);
void SetSizeDeltaH(Node& node, float v);
// The distances of the edges inside the anchors.
void SetOffset(Node& node, float left, float top, float right, float bottom);
inline void SetAnchorBoth(Node& node, Vec2 a) { node.SetAnchor(a); }
void UpdatePreferredSize(Label& text, bool width, bool height);

// These leave the node where it is on the screen.
void SetPivotWithKeepPosition(Node& node, Vec2 p);
inline void SetPivotWithKeepPosition(Node& node, float x, float y) { SetPivotWithKeepPosition(node, {x, y}); }
void SetPivotFixPosition(Node& node, Vec2 p);  // also for a scaled node
void SetAnchorWithKeepPosition(Node& node, Vec2 min, Vec2 max);
inline void SetAnchorWithKeepPosition(Node& node, Vec2 point) { SetAnchorWithKeepPosition(node, point, point); }
inline void SetAnchorWithKeepPosition(Node& node, float x, float y) { SetAnchorWithKeepPosition(node, Vec2(x, y)); }
inline void SetAnchorWithKeepPosition(Node& node, float minX, float minY, float maxX, float maxY) {
  SetAnchorWithKeepPosition(node, Vec2(minX, minY), Vec2(maxX, maxY));
}

// --- Colours

void SetAlpha(Material& material, float alpha);  // of its "_Color"
inline void SetAlpha(SpriteView& view, float alpha) { view.color.a = alpha; }
inline void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }
inline void SetColor(SpriteView& view, float r, float g, float b) { view.color = {r, g, b, view.color.a}; }
inline void SetColor(Graphic& graphic, float r, float g, float b) { graphic.SetColor({r, g, b, graphic.GetColor().a}); }
inline void SetColor(Graphic& graphic, Color color) { graphic.SetColor(color); }

// --- Vectors

inline bool ApproximatelyEqual(Vec2 a, Vec2 b) {
  return Util::ApproximatelyEqual(a.x, b.x) && Util::ApproximatelyEqual(a.y, b.y);
}
inline bool ApproximatelyEqual(Vec2 a, Vec3 b) { return ApproximatelyEqual(a, Vec2(b)); }
inline bool ApproximatelyZero(Vec2 v) { return ApproximatelyEqual(v, Vec2(0)); }
inline float Cross(Vec2 a, Vec2 b) { return Util::CrossVector2(a, b); }
inline float AngleToRadian(Vec2 a, Vec2 b) { return Util::AngleVector2(a, b); }
inline float AngleToDegree(Vec2 a, Vec2 b) { return Util::AngleDegreeVector2(a, b); }
// Negative when `b` lies anticlockwise of `a`.
inline float AngleSignToRadian(Vec2 a, Vec2 b) { return Util::AngleSignVector2(a, b); }
inline float AngleSignToDegree(Vec2 a, Vec2 b) { return Util::AngleDegreeSignVector2(a, b); }
inline Vec2 RotateToRadian(Vec2 v, float r) { return Util::RotateVector2(v, r); }
inline Vec2 RotateToDegree(Vec2 v, float d) { return Util::RotateDegreeVector2(v, d); }
// The nearest of the eight unit vectors; zero for zero.
Vec2 ConvertEightDirection(Vec2 v);

// True when `a` holds all of `b`.
inline bool Overlaps_2(const Rect& a, const Rect& b) { return a.Contains(b.Min()) && a.Contains(b.Max()); }
// The curve at rate x totalScale, starting over once beyond 1.
float EvaluateRepeatCorrect(const Curve& curve, float rate, float totalScale);

// --- Texts. Either of the two may be the longer one.

inline bool FastStartsWith(std::string_view a, std::string_view b) { return a.starts_with(b) || b.starts_with(a); }
inline bool FastEndsWith(std::string_view a, std::string_view b) { return a.ends_with(b) || b.ends_with(a); }

}  // namespace Qb::Kivo::Util_Extension
