/*
 * Shows and hides one panel by its flag, alpha and node. Switching on activates the node at once,
 * while CanvasOff only clears the flag, and Proc must keep running to fade the panel and then
 * deactivate the node.
 */
#include "screens/base/CanvasPanelList.h"

#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

void CanvasPanelList::Init(Node* go, bool enableFlag) {
  ResetFadeTime();
  goCanvas = go;
  if (go && !canvasGroup) canvasGroup = go->Get<GroupAlpha>();
  if (enableFlag) return CanvasFastOn();
  canvasEnable = false;
  if (canvasGroup) canvasGroup->SetAlpha(0);
}

void CanvasPanelList::Proc(float deltaTime) {
  if (!CanvasBase::CanvasAlphaUpdate(canvasEnable, canvasGroup, deltaTime, fadeTime) && goCanvas) {
    goCanvas->SetActive(false);
  }
}

// The present alpha is kept, so a panel reopened halfway through its fade continues from there.
void CanvasPanelList::CanvasOn() { Set(true, Alpha()); }
void CanvasPanelList::CanvasFastOn() { Set(true, 1); }
void CanvasPanelList::CanvasFastOff() { Set(false, 0); }

void CanvasPanelList::Set(bool on, float alpha) {
  canvasEnable = on;
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
  if (goCanvas) goCanvas->SetActive(on);
}

}  // namespace Qb::Kivo
