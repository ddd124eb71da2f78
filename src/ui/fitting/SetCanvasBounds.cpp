/*
 * Keeps panels inside the screen's safe area by turning its edges into anchors, and shifts single
 * nodes where a safe area is in use. The area is compared each frame but applied only when it has
 * changed, so a panel added later waits for the next change or a direct call of ApplySafeArea.
 */
#include "ui/fitting/SetCanvasBounds.h"

#include "engine/Screen.h"
#include "framework/util/Display.h"

namespace Qb::Kivo {

Rect SetCanvasBounds::GetSafeArea() { return Screen::kSafeArea; }

void SetCanvasBounds::OnUpdate() {
  if (GetSafeArea() != m_last_safe_area) ApplySafeArea(GetSafeArea());
}

void SetCanvasBounds::ApplySafeArea(const Rect& _area) {
  UppdateTargetPanels(_area, Util::GetPlayDisplaySizeW(), Util::GetPlayDisplaySizeH());
  m_last_safe_area = _area;
}

void SetCanvasBounds::UppdateTargetPanels(const Rect& _area, float _w, float _h) {
  if (_w <= 0 || _h <= 0) return;
  const Vec2 screen(_w, _h);
  for (Node* panel : m_TargetPanels) {
    // Anchors are fractions of the screen: an area from y 60 to 2340 on a height of 2400 gives
    // 0.025 and 0.975.
    if (panel) FitPanel(*panel, _area.Min() / screen, _area.Max() / screen);
  }
}

void SetCanvasBounds::FitPanel(Node& panel, Vec2 min, Vec2 max) {
  if (sideOnly || topButtomOnly) {
    // Component 1 is y, so sideOnly keeps the full height and insets the sides. It wins if both
    // flags are set.
    const int untouched = sideOnly ? 1 : 0;
    min[untouched] = 0;
    max[untouched] = 1;
  }
  panel.SetAnchors(min, max);
}

void SetCanvasBounds_ScallY::FitPanel(Node& panel, Vec2 min, Vec2 max) {
  // Only the first fit stores the panel's scale. Later fits start from that one, so the shrinking
  // does not add up.
  const Vec3 full = fullScales.try_emplace(&panel, panel.LocalScale()).first->second;
  // The share of the height lost at both ends: anchors of 0.025 and 0.975 lose 0.05, and a scale
  // of 1 becomes 0.95 in x and y.
  const float lost = min.y + (1 - max.y);
  panel.SetAnchors(min, max).SetLocalScale({full.x - lost, full.y - lost, panel.LocalScale().z});
}

void SafeAreaCorrect::OnCreate() {
  if (!Util::CheckUseSafeArea()) return;
  Node& own = GetNode();
  if (m_UseSetPosition) own.SetAnchoredPosition(m_SetPosition);
  // Comes after the set position, so with both flags on the offset is added to that position.
  if (m_UseAddPosition) own.SetAnchoredPosition(own.AnchoredPosition() + m_AddPosition);
}

}  // namespace Qb::Kivo
