/*
 * Runs a tutorial or tip script row by row against frame time. eventProc takes a tap first, then
 * eventLoop cuts the frame into steps and, when the pause is over and no message awaits a tap, has
 * eventNextOrder run the current row. Execute handles time, fades and sound and passes other
 * orders to eventNextOrder100Tutorial, which drives the overlay. A row that returns false is run
 * again at a later step, which is how the script waits until tutorialWaitingType becomes None.
 * Taps made too early are counted and shorten later fades and tap guards.
 */
#include "screens/tutorial/EventController.h"

#include <cmath>

#include "data/names/BgmNames.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/main/CanvasMain.h"
#include "screens/menu/CanvasMenu.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "screens/tutorial/PictureMarker.h"

namespace Qb::Kivo {
namespace {

constexpr int kMostStepsInAFrame = 60 * 60 * 60 * 24;
constexpr float kSettleSeconds = 0.2f;
constexpr float kTapGuardSeconds = 0.5f;

// Early taps, and the pace that they bring.
constexpr int kBriskTaps = 6, kHastyTaps = 12;
constexpr float kBriskPace = 0.75f, kHastyPace = 0.5f;

bool IsOn(const EventData& row) { return row.Int.at(0) == 1; }

}  // namespace

// --- Choosing a script

void EventController::eventDataSet(int _type) {
  // Numbers from kFirstTip on are tips: kFirstTip + 2 gives list 2. Below that, anything but
  // kAfterResume gives the main tutorial.
  if (_type >= kFirstTip) return Run(EventDataSet::adviceDataList().at(_type - kFirstTip));
  Run(_type == CanvasAdvice::kAfterResume ? EventDataSet::tutorialDataResumeAfter() : EventDataSet::tutorialData());
}

void EventController::Run(const EventScript& script) {
  // Has to come first, because eventStop also clears the list. Only a pointer is kept, so the
  // script must outlive its run.
  eventStop();
  eventDataList = &script;
  nowEventState = State::Running;
}

void EventController::eventStop() {
  eventDataList = nullptr;
  eventReadLine = 0;
  nowEventState = State::Idle;
  nowEventTutorialFlag = false;
  nowEventWaitngFlag = false;
  tutorialWaitingType = static_cast<int>(TutorialWaitType::None);
  nowOrderTutorialTouchWaitingFlag = false;
  nowOrderTutorialTouchWaitingTimer = 0;
  nowOrderTutorialTouchWaitingTimeScale = 1;
}

// --- Stepping

void EventController::eventProc() {
  if (Input::Get().Pointer().down) OnTap();
  const double seconds = Time::Delta();
  eventLoop(seconds);
  // Counted down after the loop, so a guard set in this frame already loses this frame's time: 0.5
  // s in a frame of 0.1 s leaves 0.4 s.
  nowOrderTutorialTouchWaitingTimer = std::max(0.f, nowOrderTutorialTouchWaitingTimer - static_cast<float>(seconds));
}

void EventController::OnTap() {
  if (IsReadyForTap()) {
    PlaySe(SeNames::se02_kettei);
    nowOrderTutorialTouchWaitingFlag = false;
  }
  if (nowEventTutorialFlag && isEventTouchWaiting()) ++nowOrderTutorialTouchWaitingSpeedUpCount;
}

void EventController::eventLoop(double skipDeltaTime) {
  for (int count = 0; count < kMostStepsInAFrame; ++count) {
    // If oneFrameTime were 0.02, a frame of 0.05 s would give steps of 0.02, 0.02 and 0.01, each
    // able to run one row. A frame of 0 s still makes one step.
    const double step = std::min<double>(oneFrameTime, skipDeltaTime);
    if (eventTimer <= eventTimerNext) eventTimer = std::min(eventTimer + static_cast<float>(step), eventTimerNext);
    skipDeltaTime -= step;
    if (eventTimer >= eventTimerNext && !nowOrderTutorialTouchWaitingFlag && !eventNextOrder()) {
      // With no row left, the first such step turns Running into Ended and the next one turns that
      // into Idle.
      nowEventState = nowEventState == State::Running ? State::Ended : State::Idle;
    }
    if (skipDeltaTime <= 0) return;
  }
}

bool EventController::eventNextOrder() {
  if (!eventDataList || eventReadLine >= eventDataList->size()) return false;
  // The result of eventNextOrder says that a row was there, not that it finished; only a finished
  // row moves the reading line on.
  if (Execute((*eventDataList)[eventReadLine])) ++eventReadLine;
  return true;
}

bool EventController::eventOrderJump(int label) {
  if (!eventDataList) return false;
  const auto row = std::ranges::find(*eventDataList, label, &EventData::Label);
  // An unknown label leaves the reading line alone, and the script simply runs on. After a jump
  // Execute still reports a finished row, so a label at index 3 continues at index 4.
  if (row == eventDataList->end()) return false;
  eventReadLine = row - eventDataList->begin();
  return true;
}

// --- Time, fades and sound

bool EventController::Execute(const EventData& ed) {
  const float pace = nowOrderTutorialTouchWaitingTimeScale;
  switch (ed.Order) {
    case EventOrder::Pause:
      Pause(std::abs(ed.Float.at(0)));
      return true;
    case EventOrder::Jump:
      eventOrderJump(ed.Int.at(0));
      return true;
    case EventOrder::Fade:
      ed.Int.at(0) <= kFadeDefaultColor ? resetFadeColor() : setFade(ed.Int[0], ed.Float.at(0) * pace);
      return true;
    case EventOrder::MusicFade:
      // The seconds are cut to a whole number before the pace applies: 3.7 s at pace 0.5 becomes
      // 1.5 s, and 0.9 s becomes 0, for which FadeMusic takes the default speed.
      FadeMusic(ed.Int.at(0), pace * std::trunc(ed.Float.at(0)));
      return true;
    case EventOrder::Sound:
      PlaySe(SeNames::GetFileName(ed.Int.at(0)));
      return true;
    case EventOrder::Music:
      AudioManager::Instance()->BGM_Play(BgmNames::GetFileName(ed.Int.at(0)));
      return true;
    default:
      return eventNextOrder100Tutorial(ed);
  }
}

void EventController::setFade(int inout, float _time) {
  const auto color = inout / kFadeWhite == 1 ? std::optional(kWhite) : std::nullopt;
  inout % kFadeWhite == kFadeUncover ? ScreenFade().FadeIn(_time, {}, color) : ScreenFade().FadeOut(_time, {}, color);
}

void EventController::resetFadeColor() { ScreenFade().ResetFadeColor(); }

void EventController::FadeMusic(int track, float seconds) const {
  AudioManager& sound = *AudioManager::Instance();
  const float speed = seconds > 0 ? 1 / seconds : AudioManager::kDefaultSpeed;
  track < 0 ? sound.BGM_FadeOut(speed) : sound.BGM_Play(BgmNames::GetFileName(track), speed);
}

// --- The tutorial's own orders

bool EventController::eventNextOrder100Tutorial(const EventData& ed) {
  switch (ed.Order) {
    case EventOrder::Message:
      ShowMessage(static_cast<TutorialTextID>(ed.Int.at(0)), ed.Int.at(1) == 1);
      Pause(kSettleSeconds);
      break;
    case EventOrder::Mask:
      canvasAdvice.SetMaskText(ed.Text.at(0), ed.Int.at(0), static_cast<CanvasAdvice::MaskSync>(ed.Int.at(2)),
                               ed.Int.at(3));
      Pause(kSettleSeconds);
      break;
    case EventOrder::TutorialMode:
      nowEventTutorialFlag = IsOn(ed);
      if (!nowEventTutorialFlag) Time::SetScale(1);
      break;
    case EventOrder::EndFlag:
      // Once the end is recorded, no later row can take it back.
      if (Saves().Sys_GetTutorialEnd()) break;
      Saves().Sys_SetTutorialEnd(IsOn(ed));
      Saves().SaveShared();
      break;
    case EventOrder::Save:
      Saves().SaveShared();
      break;
    case EventOrder::StartWait:
      TutorialStartWaiting(ed.Int.at(0));
      setEventWait(0, kSettleSeconds);
      break;
    case EventOrder::WaitWithMask:
      // Run again at each step of the wait, so the spotlight follows its target.
      canvasAdvice.UpdateMaskPosition();
      return !TutorialNowWaitingCheck();
    case EventOrder::AskName:
      canvasAdvice.SetMessage(CanvasAdvice::eSysMesType::PanelName,
                              {.caption = static_cast<TutorialTextID>(ed.Int.at(0))});
      TutorialStartWaiting(ed.Int.at(1));
      break;
    case EventOrder::Wait:
      return !TutorialNowWaitingCheck();
    case EventOrder::Screen:
      DoScreenAction(ed.Int.at(0));
      break;
    case EventOrder::Reward:
      GameData().SetCafeSaveDataTutorialEndData();
      Saves().SaveShared();
      break;
    case EventOrder::Overlay:
      canvasAdvice.ChangeCanvasEnable(IsOn(ed));
      break;
    case EventOrder::Panels:
      canvasAdvice.ChangePanelEnable(IsOn(ed));
      break;
    case EventOrder::ResumeSkip:
      canvasAdvice.scCCon->SetTutorialSuspendResumeSkip(IsOn(ed));
      break;
    default:
      break;
  }
  return true;
}

// Each message forgets one early tap, but a pace that has been reached is never given up.
void EventController::AdaptPace() {
  int& earlyTaps = nowOrderTutorialTouchWaitingSpeedUpCount;
  // With 8 early taps the pace becomes 0.75 and the count 7, and from there this method does not
  // lower it below 6. From 12 on it leaves the count alone.
  if (earlyTaps >= kHastyTaps) {
    nowOrderTutorialTouchWaitingTimeScale = kHastyPace;
  } else if (earlyTaps >= kBriskTaps) {
    nowOrderTutorialTouchWaitingTimeScale = kBriskPace;
    earlyTaps = std::max(earlyTaps - 1, kBriskTaps);
  } else {
    earlyTaps = std::max(earlyTaps - 1, 0);
  }
}

void EventController::ShowMessage(TutorialTextID id, bool backdrop) {
  // Comes before the guard is worked out, so a new pace applies to this very message: at 0.5 the
  // guard lasts 0.25 s.
  AdaptPace();
  lastMessage = id;
  const bool needsTap = id != TutorialTextID::SusWaiting2;
  nowOrderTutorialTouchWaitingFlag = needsTap;
  nowOrderTutorialTouchWaitingTimer = needsTap ? nowOrderTutorialTouchWaitingTimeScale * kTapGuardSeconds : 0;

  const std::string& text = DataSet::GetTutorialDataText().Name.at(static_cast<size_t>(id));
  if (const auto picture = PictureMarker::Find(text)) {
    canvasAdvice.SetMessageTextImage(picture->before, picture->after, picture->number, backdrop);
  } else {
    canvasAdvice.SetMessageText(text, backdrop);
  }
}

void EventController::DoScreenAction(int action) const {
  const CanvasController& screens = *canvasAdvice.scCCon;
  if (action == kUpdateCafe) screens.GetCanvasMain()->DataUpdateCheck(/*noCafeDataCreate=*/true, /*connectionRetry=*/1);
  if (action == kReturnToCafe) screens.GetCanvasMenu()->ReturnMenuCanvas(eCanvasType::Main, 0, nullptr);
}

// --- Waiting for the player

void EventController::TutorialStartWaiting(int _waitingType) {
  tutorialWaitingType = _waitingType;
  nowEventWaitngFlag = true;
  // Progress is stored only while the tutorial is unfinished, for types up to SusWaiting, and when
  // it differs from the saved one, so a repeat writes nothing.
  if (!Saves().Sys_GetTutorialEnd() && _waitingType <= static_cast<int>(TutorialWaitType::SusWaiting) &&
      Saves().Sys_GetTutorialState() != _waitingType) {
    Saves().Sys_SetTutorialState(_waitingType);
    Saves().SaveShared();
    Saves().SavePrivate();
  }
  tutorialFuncWaiting = [this](int) { return !canvasAdvice.isTutorialWaitingEnd(); };
  tutorialActionEnd = nullptr;
}

bool EventController::TutorialNowWaitingCheck() {
  if (tutorialFuncWaiting && tutorialFuncWaiting(tutorialWaitingType)) return true;
  // Emptied before the call, so the action runs once and a new one that it sets itself is not
  // lost.
  if (const auto end = std::exchange(tutorialActionEnd, nullptr)) end();
  nowEventWaitngFlag = false;
  return false;
}

}  // namespace Qb::Kivo
