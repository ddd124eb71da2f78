/*
 * Switches screens on and off, fades them and runs their handlers. Switching on initialises a
 * screen at its first use and, unless it is pinned, resets it to state 0. Each update then moves
 * the alpha towards canvasEnable, calls one of the two state handlers and steps the bound panels.
 * The panels fade by the same alpha step, but with their own flags and times.
 */
#include "screens/base/CanvasBase.h"

#include "framework/fade/FadeManager.h"
#include "screens/controller/CanvasController.h"

namespace Qb::Kivo {
namespace {

enum InitType { kResetState = 0, kKeepState = 1 };

}  // namespace

void CanvasBase::Init() {
  if (isInitialized) return;
  UI = UIManager::Instance();
  InitOriginal();
  // The flag is set only after this first reset, so ResetCanvas can tell a first reset from a
  // later one.
  ResetCanvasOrginal(true);
  isInitialized = true;
}

void CanvasBase::Restart() {
  ResetCanvasOrginal(false);
  canvasState = 0;
}

void CanvasBase::CanvasOn() { CanvasOnMain(canvasEnableFixed ? kKeepState : kResetState); }

void CanvasBase::CanvasOnMain(int initType) {
  Init();
  if (initType == kResetState) Restart();
  canvasEnable = true;
}

void CanvasBase::CanvasOnNoInit() { CanvasOnMain(kKeepState); }

void CanvasBase::CanvasOff() {
  if (!canvasEnableFixed) canvasEnable = false;
}

void CanvasBase::CanvasFastOn() {
  if (canvasGroup) canvasGroup->SetAlpha(1);
  CanvasOn();
  GetNode().SetActive(true);
}

void CanvasBase::CanvasFastOff() {
  if (canvasGroup) canvasGroup->SetAlpha(0);
  CanvasOff();
  GetNode().SetActive(false);
}

bool CanvasBase::isSystemMessageActive() const { return scCCon && scCCon->isCanvasSystemActive(); }

bool CanvasBase::MyUpdate(float seconds, bool isUISkip, bool isFedeCheckSkip) {
  constexpr double kOpaqueEnough = 0.9;
  if (!isInitialized) return canvasEnable;
  deltaTime = seconds;
  const bool shows = CanvasAlphaUpdate(canvasEnable, canvasGroup, seconds, m_fadeTime);
  if (!canvasEnable) return shows;
  // The alpha has already moved by now, so a screen still fades during a global fade while its
  // handlers and panels wait.
  if (const auto* fade = FadeManager::Instance(); !isFedeCheckSkip && fade && fade->isNowFadeProc()) return shows;

  if (!canvasUISkip) {
    const bool takesInput = canvasGroup && canvasGroup->Alpha() >= kOpaqueEnough && !isUISkip;
    takesInput ? MyUpdateProc(canvasState) : MyUpdateUISkipProc(canvasState);
  }
  MyUpdatePanelProc(seconds);
  return shows;
}

bool CanvasBase::CanvasAlphaUpdate(bool enable, GroupAlpha* group, float seconds, float fadeTime) {
  if (!group) return false;
  // True here means that there is nothing left to switch off, not that the group is visible.
  if (!enable && !group->GetNode().IsActive()) return true;
  // With a fade time of 0.1 and updates of 0.02 seconds, each step is 0.2 and a full fade takes
  // five updates.
  const float step = fadeTime > 0 ? 1 / fadeTime * seconds : 1;
  group->SetAlpha(Clamp01(group->Alpha() + (enable ? step : -step)));
  return enable || group->Alpha() > 0;
}

void CanvasBase::BindPanels(std::initializer_list<CanvasPanelList*> panels) {
  boundPanels = panels;
  // goPanelList needs at least as many nodes as there are panels, or at() throws.
  for (size_t i = 0; i < boundPanels.size(); ++i) boundPanels[i]->Init(goPanelList.at(i), i == 0);
}

void CanvasBase::MyUpdatePanelProc(float seconds) {
  for (CanvasPanelList* panel : boundPanels) panel->Proc(seconds);
}

int CanvasBase::Poll(eButtonUniqueType group) const {
  return UI ? UI->GetButtonEvent(eButtonActionType::UniqueSelect, false, group) : kNoButton;
}

}  // namespace Qb::Kivo
