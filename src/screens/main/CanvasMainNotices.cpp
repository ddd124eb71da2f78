// What the top state tells the player unasked.
#include "game/cafe/CafeController.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {

// Shows what the player has not asked for. ShowDueNotice opens at most one notice a call, in the
// order login stamp, update, deeplink, and the deeplink flag is cleared only when its turn comes.
// MapTopMessageCheckProc handles what the crow's advert left behind, an error before a gift.
void CanvasMain::ShowDueNotice() {
  if (OtherSave().IsNotLogined()) {
    NextCanvasState(State::Stamp);
  } else if (Saves().IsNeedUpdateDisplay()) {
    ShowUpdateNotice();
  } else if (std::exchange(scCCon->showDeeplinkMessage, false)) {
    NextCanvasState(State::InvitationNotice);
    // The state stays at InvitationNotice until the dialog closes, and only then goes back to
    // idle.
    const auto closed = [this] {
      NextCanvasState(State::TopIdle);
      RefreshSyoutaiAndHaneButton();
    };
    Dialog().SetMessageTextSystem(SystemText(TextId::kInvitationReceived), closed);
  }
}

void CanvasMain::ShowUpdateNotice() {
  auto& menu = static_cast<CanvasMenu&>(OpenScreen(eCanvasType::Menu));
  PlaySe(SeNames::se04_popup);
  menu.OpenUpdate([this, &menu] {
    Saves().SetUpdateDisplayed();
    Saves().SaveShared();
    menu.OpenCafeCanvas();
    menu.m_fadeTime = m_fadeTime = 0;
  });
}

void CanvasMain::MapTopMessageCheckProc() {
  // Reading the flag also clears it, so one failure gives one message, and a gift that is due
  // waits for a later call.
  if (std::exchange(mapTopErrorMessageCheckFlag, false)) {
    Dialog().SetMessageTextMovieError();
    scCCon->SetSuspendResumeSkip(false);
  } else if (AutoSave().KarasuOreiEnable()) {
    ShowCrowGift();
  } else {
    scCCon->SetSuspendResumeSkip(false);  // a video may have been left before its reward
    if (std::exchange(mapTopLocalTimeErrorFlag, false)) Dialog().SetMessageLocalTimeError();
    if (std::exchange(mapTopServerTimeErrorFlag, false)) Dialog().SetMessageNetworkTimeError();
  }
}

void CanvasMain::ShowCrowGift() {
  constexpr int kRainbowFeathers = 5;
  const auto receive = [this] {
    // Nothing is given or saved until the dialog calls back.
    AutoSave().KarasuOreiGet(OtherSave(), kRainbowFeathers, kWhistleItemID, 1);
    Saves().SaveShared();
    Saves().SavePrivate();
    CafeController::Instance()->HideAdCharacterObject();
    scCCon->SetSuspendResumeSkip(false);
  };
  PlaySe(SeNames::se04_popup);
  Dialog().SetMessageTextMovieGet(receive);
}

}  // namespace Qb::Kivo
