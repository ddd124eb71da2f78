// Catching the café up and rebuilding it behind the full-screen fade.
#include "framework/system/QbLib_System.h"
#include "game/cafe/CafeController.h"
#include "screens/base/Cover.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/main/CanvasMain.h"
#include "screens/title/CanvasTitle.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {

// Starts the whole rebuild: it prepares the next café data at once, then covers the screen and
// leaves the rest to DataUpdateProc. Suspend and resume handling stays skipped until
// EndDataUpdate. connectionRetry is the number of times that this pass may ask the server for the
// time.
void CanvasMain::DataUpdateCheck(bool noCafeDataCreate, int connectionRetry) {
  scCCon->SetSuspendResumeSkip(true);
  serverTimeConnectionRetry = connectionRetry;

  if (!noCafeDataCreate) CheckClock();
  KivoCafeSaveData& cafe = CafeSave();
  bool needSave = false;
  if (!noCafeDataCreate && cafe.enable) {
    cafe = GameData().UpdateCafeData(cafe);
    // The request is cleared as it is read, so one catch-up leads to one save and the next call
    // does not repeat it.
    needSave = std::exchange(cafe.needSave, false);
  }
  // This marks the birds that are here as seen, so it comes before the save.
  CafeController::Instance()->SetNextCafeData(CafeController::CreateCafeDataFromCafeSave(cafe));
  if (needSave) Saves().SaveShared();

  CoverScreen();
  NextCanvasState(State::Update);
}

// Sorts the result into one of two errors, and the past-time bit wins: if it is set together with
// another bit, only the local flag is raised. A result of 0 clears both flags but leaves
// mapTopMessageCheckFlag as it was, since another notice may have set it.
void CanvasMain::CheckClock() {
  const int trouble = QbLib_System::currentTimeMillisProtectSupportResult().resultBit;
  mapTopLocalTimeErrorFlag = (trouble & PastTime) != 0;
  mapTopServerTimeErrorFlag = trouble != 0 && !mapTopLocalTimeErrorFlag;
  if (trouble != 0) mapTopMessageCheckFlag = true;
}

// Steps from the covered screen to the finished café, one state a frame at most. Building waits
// until the fade is over, so that the change is not seen.
void CanvasMain::DataUpdateProc() {
  CafeController& stage = *CafeController::Instance();
  switch (GetCanvasState<State>()) {
    case State::Update:
      NextCanvasState(State::UpdateCovering);
      break;
    case State::UpdateCovering:
      if (ScreenFade().isNowFadeProc()) break;
      // Building is the default, and the connection replaces it only with a try left and a clock
      // error. With connectionRetry 1 and an error, the count drops to 0 and the server is asked;
      // the answer starts a pass with 0, which goes straight to building even if the error
      // remains. This keeps the two from circling.
      NextCanvasState(State::UpdateBuild);
      if (serverTimeConnectionRetry <= 0) break;
      --serverTimeConnectionRetry;
      if (mapTopLocalTimeErrorFlag || mapTopServerTimeErrorFlag) NextCanvasState(State::UpdateConnect);
      break;
    case State::UpdateBuild:
      if (stage.NeedsCafeObjectUpdate()) {
        stage.CafeObjectUpdateInit();
        NextCanvasState(State::UpdateBuilding);
      } else {
        NextCanvasState(State::UpdateEnd);
      }
      break;
    case State::UpdateBuilding:
      if (stage.CafeObjectUpdateProc(/*isGoodsMode=*/false, /*isMusicStop=*/false)) NextCanvasState(State::UpdateEnd);
      break;
    case State::UpdateConnect:
      AskServerTime();
      break;
    case State::UpdateConnecting:
      ProcConnectionDot();
      break;
    case State::UpdateEnd:
      // Keeps the cover down for a while after the build. CanvasPlace::ChangeTo sets 1.5 seconds
      // here for the sound of the move; with nothing set, the update ends at once.
      if (blankTime > 0) {
        blankTime -= Time::Delta();
      } else {
        EndDataUpdate();
      }
      break;
    default:
      break;
  }
}

void CanvasMain::AskServerTime() {
  // The state is set before the connection starts, so that whatever the answer sets comes later
  // and stands.
  NextCanvasState(State::UpdateConnecting);
  canvasPanelConnecting.CanvasFastOn();
  InitConnectionDot();
  CanvasTitle::StartConnection(Guard([this](const ConfigResponse& response) {
    if (response.Succeeded()) {
      // A successful answer runs the clock check and the catch-up again from the start; a failed
      // one builds the café from the data already prepared.
      DataUpdateCheck(/*noCafeDataCreate=*/false, /*connectionRetry=*/0);
    } else {
      NextCanvasState(State::UpdateBuild);
    }
  }));
}

// Reveals the café and picks the state to go on in. The connecting panel is closed in any case, as
// this end is also reached without a connection.
void CanvasMain::EndDataUpdate() {
  canvasPanelConnecting.CanvasFastOff();
  canvasPanelTop.CanvasFastOn();
  UncoverScreen();
  NextCanvasState(IsCollectionKivoMessage() ? State::Reveal : State::Top);

  // The gift is looked at only after the tutorial has ended, so the two do not compete for the
  // first frame.
  if (!Saves().Sys_GetTutorialEnd()) {
    StartDueTutorial();
  } else if (AutoSave().KarasuOreiEnable()) {
    mapTopMessageCheckFlag = true;  // the gift was left from an earlier run, and the next one would replace it
  }
  RefreshSyoutaiAndHaneButton();
  // Ends the skip that DataUpdateCheck began. A path that left the update without passing here
  // would keep it on.
  scCCon->SetSuspendResumeSkip(false);
}

void CanvasMain::StartDueTutorial() {
  // The flag is taken and cleared in one step, so the main tutorial starts once for each time that
  // it is raised.
  if (std::exchange(firstPlayTutorialStartFlag, false)) Advice().StartTutorialEvent(CanvasAdvice::kMainTutorial);
  const bool wasAway = Saves().Sys_GetTutorialState() == static_cast<int>(TutorialWaitType::SusWaiting);
  if (wasAway && !Advice().IsPlayingResumeAfterEvent()) Advice().StartTutorialEvent(CanvasAdvice::kAfterResume);
}

// More than a question: a pending bird that is no longer present is also forgotten, so that it is
// not asked about at the next update. A negative index means that no bird is pending.
bool CanvasMain::IsCollectionKivoMessage() {
  KivoCafeSaveData& cafe = CafeSave();
  const int bird = cafe.GetCollectionKivoIDIndex();
  if (bird < 0) return false;
  if (cafe.kivoStateData.at(bird).IsPresent()) return true;
  ForgetPendingBird();
  return false;
}

void CanvasMain::StartReload() {
  // Either routine would set a state of its own while the reload is under way.
  loginBonusRoutine.Stop();
  StopCapture();

  // From here the café is brought to a plain view: the top panel on, the other panels off at once,
  // input allowed again and the screen covered without a fade.
  NextCanvasState(State::Reload);
  canvasPanelTop.CanvasFastOn();
  for (CanvasPanelList* panel : {&canvasPanelTest, &canvasPanelCamera, &canvasPanelLoginBonus}) panel->CanvasFastOff();
  canvasUISkip = false;
  ScreenFade().FadeOut(0);
}

// Repeats itself until the fade is over. Its state is set first because DataUpdateCheck then moves
// on to Update; the other way round, that step would be undone.
void CanvasMain::ReloadWaiting() {
  NextCanvasState(State::ReloadWaiting);
  if (!ScreenFade().isNowFadeProc()) DataUpdateCheck(/*noCafeDataCreate=*/false, /*connectionRetry=*/1);
}

}  // namespace Qb::Kivo
