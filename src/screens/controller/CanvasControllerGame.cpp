// The controller's dealings with particular screens: start-up, the frame loop, resuming, quitting and links.
#include "engine/Engine.h"
#include "framework/locale/LocaleManager.h"
#include "framework/system/QbLib_System.h"
#include "framework/util/SceneObjects.h"
#include "game/music/CafeMusicPlayer.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoInvitationManager.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"
#include "screens/menu/CanvasMenu.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "ui/buttons/ButtonEtcAnimation.h"
#include "ui/input/QbGamePad.h"

namespace Qb::Kivo {

// The cast is unchecked, so each slot of the list must hold a screen of the class asked for here.
// An absent screen gives null.
CanvasMain* CanvasController::GetCanvasMain() const { return GetCanvas<CanvasMain>(eCanvasType::Main); }
CanvasMenu* CanvasController::GetCanvasMenu() const { return GetCanvas<CanvasMenu>(eCanvasType::Menu); }
CanvasSystem* CanvasController::GetCanvasSystem() const { return GetCanvas<CanvasSystem>(eCanvasType::System); }
CanvasAdvice* CanvasController::GetCanvasAdvice() const { return static_cast<CanvasAdvice*>(scCanvasAdvice); }

// These return references without testing for null, so they may be called only where the layout
// has supplied the screen.
CanvasMain& CanvasBase::MainScreen() const { return *scCCon->GetCanvasMain(); }
CanvasSystem& CanvasBase::Dialog() const { return *scCCon->GetCanvasSystem(); }
CanvasAdvice& CanvasBase::Advice() const { return *scCCon->GetCanvasAdvice(); }

void CanvasBase::ReturnToOpener() {
  PlaySe(SeNames::se03_modori);
  scCCon->GetCanvasMenu()->ReturnMenuCanvas(m_backCanvas, m_backPanel, this);
}

// --- Start-up

void CanvasController::GameInitialize() {
  // Everything is put away first, so that the café alone is switched on afterwards.
  PutScreensAway();
  CanvasMain& cafe = *GetCanvasMain();
  cafe.CanvasOn();
  // Pins the café, which ChangeCanvasEnable would otherwise switch off whenever it opens another
  // screen.
  cafe.canvasEnableFixed = true;
  Util::GetSettingsAssetList()->LoadData();

  Saves().SystemSaveDataLoading();
  Saves().Private_AllReset();
  Saves().LoadPrivate();
  if (!Saves().Sys_GetTutorialEnd()) {
    const int step = Saves().Sys_GetTutorialState();
    // A tutorial left before kFirstVisit begins again with fresh data. From that step on the
    // loaded data is kept and the tutorial resumes at the saved step.
    if (step < TutorialStatus::kFirstVisit) {
      StartNewGame();
    } else {
      GetCanvasAdvice()->SetTutorialWaitingType(step);
      GetCanvasAdvice()->StartTutorial();
    }
  }

  if (auto* locale = LocaleManager::Instance()) locale->RefreshLocaleTextAll();
  PhotoAlbumManager::Instance()->LoadPhotoAlbumFile();
  PhotoInvitationManager::Instance()->LoadPhotoInvitationFile();
  Util::GetSingletonObjectRoot()->Add<FadeManager>();
  ScreenFade().FadeOut(0);
  cafe.DataUpdateCheck(/*noCafeDataCreate=*/false, /*connectionRetry=*/1);
  cafe.RefreshPoint(/*fastFlag=*/true);
  // Needs the invitation file loaded above, because a link that is already waiting is handed to
  // PhotoInvitationManager at once.
  InitCheckDeepLink();
  World::Current().gravity = gravity;
}

void CanvasController::PutScreensAway() {
  const auto fadeAway = [](CanvasBase* screen) {
    if (!screen) return;
    // The layout may have left the node inactive, and CanvasOff needs it for the fade.
    // CanvasMyUpdate deactivates it when the screen has finished.
    screen->GetNode().SetActive(true);
    screen->CanvasOff();
  };
  for (CanvasBase* screen : scCanvasList) fadeAway(screen);
  for (CanvasBase* overlay : {scCanvasMapUI, scCanvasEnsouOpening}) {
    if (overlay) overlay->CanvasFastOff();
  }
  fadeAway(scCanvasAdvice);
}

// The albums and the invitations stay.
void CanvasController::StartNewGame() {
  Saves().AllReset();
  GameData().CafeSaveDataReset();
  Saves().DeleteSaveDataAll(true, true, true, SaveFiles::kSharedFile);
  Saves().SystemSaveDataLoading();
  Saves().Private_AllReset();
  // The first café data is set before the shared save is written.
  GameData().CafeSaveDataSetFirstData();
  Saves().SaveShared();
  Saves().LoadPrivate();

  CanvasMain& cafe = *GetCanvasMain();
  cafe.firstPlayTutorialStartFlag = true;
  cafe.ResetCameraPosition(0, 0);
  cafe.ResetCameraZoom();
}

// --- The frame

void CanvasController::OnUpdate() {
  // Unscaled time keeps the screens moving whatever the game's time scale is.
  const auto dt = static_cast<float>(Time::UnscaledDelta());
  if (QbGamePad::PUSH_BackKEY_ONE_AndroidOnly()) CallAndroidBackButton();

  // Asked before any screen is stepped, so that a running script blocks the others' input in this
  // same frame. The advice screen itself is stepped with input allowed.
  const bool scriptRuns = scCanvasAdvice && GetCanvasAdvice()->AdviceChecker();
  CanvasMyUpdate(scCanvasAdvice, dt, false);
  // While the dialog is on, it is the only screen of the list that is stepped. The two overlays
  // below are stepped in either case.
  if (isCanvasSystemActive()) {
    CanvasMyUpdate(GetCanvasSystem(), dt, scriptRuns);
  } else {
    const bool menuOpen = isCanvasMenuActive();
    for (CanvasBase* screen : scCanvasList) {
      // Behind an open menu the other screens keep moving but skip their input. With no script
      // running, the menu gets false here and the shop gets true.
      CanvasMyUpdate(screen, dt, scriptRuns || (menuOpen && screen != GetCanvasMenu()));
    }
  }
  CanvasMyUpdate(scCanvasMapUI, dt, scriptRuns);
  CanvasMyUpdate(scCanvasEnsouOpening, dt, scriptRuns);
}

void CanvasController::OnLateUpdate() {
  // Cleared after the updates, so the screens stepped in this frame have had their chance to read
  // a press, and it does not carry over into the next.
  if (auto* latch = UIManager::Instance()) latch->ResetButtonData();
}

void CanvasController::CallAndroidBackButton() {
  if (scButtonEtcAniClose) scButtonEtcAniClose->ButtonProc();
}

// --- The world outside

void CanvasController::OnPause(bool paused) {
  // Stores the new value and compares the old one, so a repeated notice does nothing. Two pauses
  // in a row suspend once, and a resume without a pause before it does not reload.
  if (std::exchange(m_isSuspended, paused) == paused) return;
  paused ? OnSuspend() : OnResume();
}

void CanvasController::OnResume() {
  if (!m_isSuspendResumeSkip && !m_isTutorialSuspendResumeSkip) StartReload();
}

void CanvasController::StartReload() {
  // The overlays are not in the screen list, so ChangeCanvasEnable would not reach them. Absent
  // ones are skipped by the call.
  for (CanvasBase* overlay : {scCanvasAdvice, scCanvasMapUI, scCanvasEnsouOpening}) {
    ChangeCanvasEnableOne(overlay, false);
  }
  ChangeCanvasEnable(eCanvasType::Main);
  GetCanvasMain()->StartReload();
  CafeMusicPlayer::Instance()->StopSampleMusic();
}

void CanvasController::CallAndroidAppExitSelect() {
  GetCanvasSystem()->SetMessageSelectApplicationQuit({}, [] {
    // Muted first, so that nothing is heard while the application shuts down.
    if (auto* sound = AudioManager::Instance()) sound->mixerMasterVolume(0);
    Engine::Get().Quit();
  });
}

void CanvasController::InitCheckDeepLink() {
  QbLib_System::SetDeepLinkAction(Guard([this] { CheckDeepLink(); }));
  // Picks up a link that was there before the action was set.
  CheckDeepLink();
}

void CanvasController::CheckDeepLink() {
  const std::string data = QbLib_System::GetDeepLinkDataString();
  if (data.empty()) return;
  if (PhotoInvitationManager::Instance()->AddDeepLinkString(data)) {
    addDeepLingInfomationFlag = showDeeplinkMessage = true;
  }
  // Cleared even when the link was not accepted, so the next check does not take up the same one
  // again.
  QbLib_System::ClearDeepLinkURL();
}

void CanvasController::setSystemMessage(const std::string& message) {
  isSysMes = true;
  // Given for both answers, so the flag falls whichever way the notice is answered.
  const auto done = [this] { isSysMes = false; };
  GetCanvasSystem()->SetMessageText(message, done, done);
}

void CanvasController::setYesNo(const std::string& message) {
  isYesNo = true;
  retYesNo = 0;
  // The result is written before isYesNo falls, so a caller that waits for the flag can then read
  // it: 1 after no, and still 0 after yes.
  const auto refuse = [this] {
    retYesNo = 1;
    isYesNo = false;
  };
  GetCanvasSystem()->SetMessageText(message, refuse, [this] { isYesNo = false; });
}

}  // namespace Qb::Kivo
