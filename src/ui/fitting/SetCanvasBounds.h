// Components that keep panels inside the screen's safe area, clear of notches and
// system bars, by moving their anchors.
#pragma once

#include <map>
#include <vector>

#include "framework/Prelude.h"

namespace Qb::Kivo {

class SetCanvasBounds : public Component {
 public:
  static Rect GetSafeArea();
  void ApplySafeArea(const Rect& _area);
  // `_area` is in pixels from the bottom left of a screen `_w` by `_h`.
  void UppdateTargetPanels(const Rect& _area, float _w, float _h);

  void OnCreate() override { ApplySafeArea(GetSafeArea()); }
  void OnUpdate() override;

  std::vector<Handle<Node>> m_TargetPanels;
  bool sideOnly = false;
  bool topButtomOnly = true;  // sideOnly goes first
  Rect m_last_safe_area;

 protected:
  // `min` and `max` are the safe area's corners as fractions of the screen.
  virtual void FitPanel(Node& panel, Vec2 min, Vec2 max);
};

class SetCanvasBounds_OnlyX : public SetCanvasBounds {
 protected:
  void FitPanel(Node& panel, Vec2 min, Vec2 max) override { panel.SetAnchors({min.x, 0}, {max.x, 1}); }
};

// Applies only a share of the side insets.
class SetCanvasBounds_RateX : public SetCanvasBounds {
 public:
  float m_rateX = 1;

 protected:
  void FitPanel(Node& panel, Vec2 min, Vec2 max) override {
    panel.SetAnchors({min.x * m_rateX, min.y}, {1 - m_rateX * (1 - max.x), max.y});
  }
};

// Also shrinks the panels, from the scale they started with, by the share of the height that is lost.
class SetCanvasBounds_ScallY : public SetCanvasBounds {
 protected:
  void FitPanel(Node& panel, Vec2 min, Vec2 max) override;

 private:
  std::map<const Node*, Vec3> fullScales;
};

// Moves its node on devices that need it. None does, so Util::CheckUseSafeArea keeps it off.
class SafeAreaCorrect : public Component {
 public:
  void OnCreate() override;

  bool m_UseSetPosition = false;
  Vec2 m_SetPosition{0};
  bool m_UseAddPosition = false;
  Vec2 m_AddPosition{0};
};

}  // namespace Qb::Kivo
