// One sub-panel of a screen: a window, a list, a popup. It fades at its own speed,
// and its node is switched off once it has faded out.
#pragma once

#include "engine/widgets/Canvas.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

inline constexpr float kDefaultFadeTime = 0.1f;

class CanvasPanelList {
 public:
  // Shown at once or hidden at once, with the default fade time. The group found on the first node is kept.
  void Init(Node* go, bool enableFlag);
  void Proc(float deltaTime);

  void CanvasOn();
  void CanvasOff() { canvasEnable = false; }
  void CanvasFastOn();
  void CanvasFastOff();

  void ResetFadeTime() { fadeTime = kDefaultFadeTime; }
  bool isEnable() const { return canvasEnable; }
  float Alpha() const { return canvasGroup ? canvasGroup->Alpha() : 0; }
  bool isCanvasOffEnd() const { return !canvasEnable && Alpha() <= 0; }

  GroupAlpha* canvasGroup = nullptr;
  bool canvasEnable = false;
  Node* goCanvas = nullptr;
  float fadeTime = kDefaultFadeTime;  // seconds; 0 switches at once

 private:
  void Set(bool on, float alpha);
};

}  // namespace Qb::Kivo
