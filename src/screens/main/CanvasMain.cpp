/*
 * Drives the café screen frame by frame. MyUpdateProc samples the fingers first and then hands the
 * frame to the handler of the current state's group, so that the handler works on fresh touch
 * data. MyUpdatePanelProc does the work that depends on time instead: the points, the tap block
 * that SetSuzumeTouchCanselTimer starts, and the café camera.
 */
#include "screens/main/CanvasMain.h"

#include "game/photo/PhotoInvitationManager.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "ui/input/ScrapBookTouchHelper.h"

namespace Qb::Kivo {

CanvasMain::CanvasMain() = default;
// Defined here because the header only forward-declares ScrapBookTouchHelper, and destroying the
// unique_ptr to it needs the full type.
CanvasMain::~CanvasMain() = default;

void CanvasMain::ResetCanvasOrginal(bool /*isInitialize*/) {
  BindPanels({&canvasPanelTop, &canvasPanelTest, &canvasPanelCamera, &canvasPanelCollection, &canvasPanelMusic,
              &canvasPanelConnecting, &canvasPanelLoginBonus});
}

void CanvasMain::MyUpdateProc(int state) {
  constexpr auto groupOf = [](State first) { return StateGroup(static_cast<int>(first)); };
  scScrapBookTouchHelper->UpdateData(deltaTime);
  switch (StateGroup(state)) {
    case groupOf(State::Top):
      return TopProc();
    case groupOf(State::Update):
      return DataUpdateProc();
    case groupOf(State::Reload):
      return ReloadWaiting();
    case groupOf(State::Reveal):
      return CollectionGetWaitingProc();
    case groupOf(State::Shot):
      return ShotProc();
    case groupOf(State::Stamp):
      return LoginBonusProc();
  }
}

// No state handler is called from here, but the touch summary still has to keep up with the
// fingers.
void CanvasMain::MyUpdateUISkipProc(int /*state*/) { scScrapBookTouchHelper->UpdateData(deltaTime); }

void CanvasMain::MyUpdatePanelProc(float seconds) {
  constexpr float kLongestTapBlock = 1;
  CanvasBase::MyUpdatePanelProc(seconds);
  RefreshPoint(false);
  // Held between 0 and one second, less this frame: at 0.1 seconds a frame, 0.3 becomes 0.2, and 5
  // is cut to 1 and becomes 0.9.
  suzumeTouchCanselTimer = std::max(std::min(suzumeTouchCanselTimer, kLongestTapBlock) - seconds, 0.f);
  ProcCafeCamera(seconds);
}

void CanvasMain::SetSuzumeTouchCanselTimer() {
  constexpr float kTapBlock = 0.3f;
  suzumeTouchCanselTimer = kTapBlock;
}

void CanvasMain::RefreshSyoutaiAndHaneButton() {
  const Node& buttons = canvasPanelTop.goCanvas->At("PanelButtons");
  buttons.At("ButtonHane").SetActive(CafeSave().OreiDataGetEnableCount() > 0);
  buttons.At("ButtonSyoutai").SetActive(PhotoInvitationManager::Instance()->GetPresentListCount() > 0);
  buttons.At("ButtonSyoutai/ImageBikkuri").SetActive(scCCon->addDeepLingInfomationFlag);
}

}  // namespace Qb::Kivo
