// The concert itself: putting the received café on the stage, its opening, and leaving.
#include "screens/concert/CanvasEnsou.h"

#include "game/cafe/CafeController.h"
#include "game/music/CafeMusicPlayer.h"
#include "screens/base/Cover.h"
#include "screens/base/Shorthands.h"
#include "screens/concert/CanvasEnsouOpening.h"
#include "screens/controller/CanvasController.h"
#include "screens/main/CanvasMain.h"
#include "ui/input/ScrapBookTouchHelper.h"

namespace Qb::Kivo {
namespace {

constexpr float kTopPanelFadeSeconds = 0.6666667f;
constexpr float kLeaveSeconds = 1;
constexpr int kCurtainOpening = 0;

// Gives the case labels in MyUpdateProc their group: MusicStart, 137, falls in group 1 with the
// loading states.
constexpr int Hundred(CanvasEnsou::State state) { return static_cast<int>(state) / 100; }

void CentreView(CanvasMain& cafe) {
  cafe.ResetCameraPosition(0, 0);
  cafe.ResetCameraZoom();
}

}  // namespace

void CanvasEnsou::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelTop, &canvasPanelWindowBG, &canvasPanelWindow, &canvasPanelCharaList, &canvasPanelEffectList,
              &canvasPanelPlaceSel});
  if (!isInitialize) RefreshShopPoint(true);
  InitSessionData();
}

// The café is stored before the reset, which also prepares the session data. The suspend and
// resume skip switched on here lasts until EndConcert() switches it off.
void CanvasEnsou::OnEnsouCanvas(std::shared_ptr<CafeData> cafeData) {
  topCafeData = std::move(cafeData);
  NextCanvasState(State::Load);
  ResetCanvasOrginal(false);
  canvasPanelTop.fadeTime = kTopPanelFadeSeconds;
  scCCon->SetSuspendResumeSkip(true);
}

void CanvasEnsou::MyUpdateProc(int state) {
  switch (StateGroup(state)) {
    case Hundred(State::Top):
      return TopProc();
    case Hundred(State::Load):
      return SubCafeLoadProc();
    case Hundred(State::Editor):
      return SubCreateTopProc();
    case Hundred(State::BirdList):
      return SubCharaListProc();
    case Hundred(State::EffectList):
      return SubEffectListProc();
    case Hundred(State::Session):
      return SubSessionLoadProc();
    case Hundred(State::Seat):
      return SubSelectCharaPosProc();
  }
}

void CanvasEnsou::MyUpdatePanelProc(float seconds) {
  CanvasBase::MyUpdatePanelProc(seconds);
  RefreshShopPoint(false);
}

// --- While it plays

void CanvasEnsou::ResetCafeScroll() {
  if (const auto& sampler = MainScreen().scScrapBookTouchHelper) sampler->ResetData();
}

void CanvasEnsou::TopProc() {
  // Top lasts for a single update, so the scroll data is reset once on entry and not while the
  // player is scrolling.
  if (GetCanvasState<State>() == State::Top) {
    NextCanvasState(State::TopIdle);
    ResetCafeScroll();
  }
  const int back = Poll(eButtonUniqueType::Back);
  const int button = Poll(eButtonUniqueType::Etc_L1);
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    Dialog().SetMessageSelectEnsouEnd({}, [this] { EndConcert(); });
  }
  CafeScroll();
  // Back wins when both buttons arrive in the same update. Its dialog calls EndConcert() through
  // the callback, so the concert goes on until then.
  if (back == kNoButton && button == kSessionButton) {
    PlaySe(SeNames::se02_kettei);
    NextCanvasState(State::Session);
  }
}

void CanvasEnsou::EndConcert() {
  CanvasMain& cafe = MainScreen();
  CanvasOff();
  scCCon->SetSuspendResumeSkip(false);
  ChangeInvitationPlayMode(false, false);
  // The view is centred from the fade's callback and not at once, so the jump is not made at the
  // moment of leaving.
  ScreenFade().FadeOut(kLeaveSeconds, cafe.Guard([&cafe] { CentreView(cafe); }));
  cafe.canvasUISkip = false;
  cafe.DataUpdateCheck(true, 1);
}

// --- Setting the stage

void CanvasEnsou::SubCafeLoadProc() {
  using enum State;
  // On a stage the states run 100, 101, 102, 120, then 130 to 138 for the opening and the music,
  // and 150 before Top. A normal place goes from 120 straight to 137, and from there to 150.
  switch (GetCanvasState<State>()) {
    case Load:
      // Changes the shared café object itself, so everyone who holds it sees the food and the crow
      // gone.
      if (!CafeController::IsNormalBG(topCafeData->bgID)) CafeController::ClearGohanAndAdsFromCafeData(*topCafeData);
      CoverFor(topCafeData);
      return NextCanvasState(LoadCovering);
    case LoadCovering:
      // The build waits for the cover's fade to finish, because it moves the camera and switches
      // panels off.
      if (!ScreenFade().isNowFadeProc()) StartConcertBuild();
      return;
    case LoadBuilding:
      // Called again on each update until it reports that the café is built.
      if (CafeController::Instance()->CafeObjectUpdateProc(false, /*isMusicStop=*/true, true))
        NextCanvasState(LoadBuilt);
      return;
    case LoadBuilt:
      ChangeInvitationPlayMode(true, StageShowsNormalPlace());
      if (!StageShowsNormalPlace()) return NextCanvasState(OpeningStart);
      UncoverScreen();
      return NextCanvasState(MusicStart);
    case LoadEnd:
      canvasPanelTop.CanvasOn();
      return NextCanvasState(Top);
    // The opening's states share the hundred of the loading states, so they arrive here and are
    // passed on.
    default:
      return OpeningProc();
  }
}

void CanvasEnsou::StartConcertBuild() {
  MainScreen().ChangeCafeGoodsSetMode();
  CentreView(MainScreen());
  MainScreen().EnableCafeCamera();
  canvasPanelWindowBG.CanvasOff();
  canvasPanelWindow.CanvasOff();
  canvasPanelTop.CanvasFastOff();
  // Must come before LoadBuilding, whose updates carry on the build begun here.
  CafeController::Instance()->CafeObjectUpdateInit();
  NextCanvasState(State::LoadBuilding);
}

// The cast is unchecked: the controller's pointer must be set and must refer to a
// CanvasEnsouOpening.
CanvasEnsouOpening& CanvasEnsou::Opening() const {
  return static_cast<CanvasEnsouOpening&>(*scCCon->scCanvasEnsouOpening);
}

void CanvasEnsou::OpeningProc() {
  using enum State;
  CafeMusicPlayer& music = *CafeMusicPlayer::Instance();
  switch (GetCanvasState<State>()) {
    case OpeningStart:
      CanvasController::ChangeCanvasEnableOne(&Opening(), true);
      Opening().StartOpening(kCurtainOpening);
      return NextCanvasState(OpeningUncover);
    case OpeningUncover:
      UncoverScreen();
      // Held until MusicWaiting starts it again, after the opening has played and the delay has
      // run out.
      music.StopAnimetion();
      return NextCanvasState(OpeningPlaying);
    case OpeningPlaying:
      if (Opening().isOpeningEnd()) NextCanvasState(MusicStart);
      return;
    case MusicStart:
      music.RestartBGM(true);
      music.musicEnable = true;
      // A normal place has no opening to close, so it skips the countdown. On a stage the delay
      // counts down by the time of each update, and the opening ends when it reaches zero.
      if (StageShowsNormalPlace()) return NextCanvasState(LoadEnd);
      ensouOpeningTimer = CafeMusicPlayer::SCHEDULE_DELAY;
      return NextCanvasState(MusicWaiting);
    case MusicWaiting:
      ensouOpeningTimer -= Time::Delta();
      if (ensouOpeningTimer > 0) return;
      music.StartAnimetion();
      Opening().EndOpening();
      return NextCanvasState(LoadEnd);
    default:
      return;
  }
}

}  // namespace Qb::Kivo
