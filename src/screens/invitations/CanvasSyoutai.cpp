// The screen's states and its top window.
#include "screens/invitations/CanvasSyoutai.h"

#include "game/photo/PhotoInvitationManager.h"
#include "game/photo/PhotoManager.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/menu/CanvasMenu.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

constexpr int Number(CanvasSyoutai::State state) { return static_cast<int>(state); }

}  // namespace

void CanvasSyoutai::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelWindow, &canvasPanelSyoutaiPresent, &canvasPanelSyoutaiCreate, &canvasPanelEnsouTop,
              &canvasPanelButaiList});
  // A return from the background can have closed the screen in the middle of a wait.
  sharePhoto.Cancel();
  // At the first set-up the counters are left to MyUpdatePanelProc, which refreshes them in each
  // of its passes.
  if (!isInitialize) RefreshPoint(true);
}

// The states of a group share a handler, the waiting ones too. ReceivedDeleting (102), for
// example, still reaches SubPresentListProc, where ListProc reads no buttons until the question
// has put the state back to idle.
void CanvasSyoutai::MyUpdateProc(int state) {
  switch (StateGroup(state)) {
    case StateGroup(Number(State::Top)):
      return TopProc();
    case StateGroup(Number(State::Received)):
      return SubPresentListProc();
    case StateGroup(Number(State::Made)):
      return SubCreateListProc();
    case StateGroup(Number(State::Square)):
      return SubCreateHirobaProc();
    case StateGroup(Number(State::Stage)):
      return SubCreateEnsouProc();
    case StateGroup(Number(State::Concert)):
      return SubEndouTopProc();
    case StateGroup(Number(State::StageList)):
      return SubButaiListProc();
    case StateGroup(Number(State::ConcertSharing)):
    case StateGroup(Number(State::ConcertSharing)) + 1:
      return SubButaiSelectWaitProc();
  }
}

void CanvasSyoutai::MyUpdatePanelProc(float seconds) {
  CanvasBase::MyUpdatePanelProc(seconds);
  RefreshPoint(false);
}

void CanvasSyoutai::TopProc() {
  if (GetCanvasState<State>() == State::Top) {
    NextCanvasState(State::TopIdle);
    // The tip belongs to the entering state, so it is asked for once per entry and not in every
    // idle frame.
    Advice().ShowTipOnce(AdviceID::Shoutai);
  }
  const int back = Poll(eButtonUniqueType::Back);
  const int button = Poll(eButtonUniqueType::Etc_L1);
  // The buttons were already read above, so what was pressed during the tutorial event is dropped
  // here. The test also covers the frame in which the tip has just been asked for.
  if (Advice().isTutorialEvent()) return;

  if (back == 0) {
    ReturnToOpener();
    scCCon->GetCanvasMenu()->SwitchAtOnce(*this);
    ReleasePhotos();
  } else if (back == kNoButton && button >= kSquare && button <= kReceivedList) {
    // The range check comes before the sound, so a value outside 0 to 3 does nothing and stays
    // silent.
    PlaySe(SeNames::se02_kettei);
    OnTopButton(button);
  }
}

void CanvasSyoutai::OnTopButton(int button) {
  switch (button) {
    case kSquare:
      return NextCanvasState(State::Square);
    case kConcert:
      ReleasePhotos();
      // A concert needs at least one bird that is playing. Otherwise the message is shown and the
      // state stays TopIdle.
      if (!KivoDataManager::IsAnyonePlayingChara(CafeSave())) return Dialog().SetMessageTextEnsouKivoNashi();
      return NextCanvasState(State::Stage);
    case kMadeList:
      return OpenList(PhotoInvitationManager::InvitationTypeCreate);
    case kReceivedList:
      return OpenList(PhotoInvitationManager::InvitationTypePresent);
  }
}

// Both requests are cancelled before the photo cache is trimmed. A caller that wants a new photo
// must therefore ask for it after this call, as SubCreateListProc does with the row that ListProc
// gives it.
void CanvasSyoutai::ReleasePhotos() {
  preview.Cancel();
  sharePhoto.Cancel();
  PhotoManager::Instance()->OptimizePhotoDataTexture();
}

}  // namespace Qb::Kivo
