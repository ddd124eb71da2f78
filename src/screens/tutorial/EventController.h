// Runs one script of the tutorial at a time, at most one row in each step of 1/60 s.
// A row can hold the script for a time, until a tap, or until a screen reports the
// awaited action. It speeds up for a player who keeps tapping early.
#pragma once

#include <functional>

#include "screens/tutorial/EventData.h"

namespace Qb::Kivo {

class CanvasAdvice;

class EventController {
 public:
  enum class State { Idle = 0, Running = 1, Ended = 2 };
  static constexpr int kFirstTip = 2;  // as a type of eventDataSet
  static constexpr float oneFrameTime = 1.f / 60;

  explicit EventController(CanvasAdvice& overlay) : canvasAdvice(overlay) {}

  // Replaces whatever runs with the main tutorial (0), its continuation (1) or a tip.
  void eventDataSet(int _type);
  // The same with any script, which must outlive its run.
  void Run(const EventScript& script);
  void eventStop();

  void eventProc();
  void eventLoop(double skipDeltaTime);
  // False when there is no row left.
  bool eventNextOrder();
  bool eventOrderJump(int label);

  void setFade(int inout, float _time);
  void resetFadeColor();
  void setEventWait(int /*type*/, float settime) { eventTimerNext = eventTimer + settime; }

  void StartTutorial() { nowEventTutorialFlag = true; }
  void TutorialStartWaiting(int _waitingType);
  // True while the pending wait holds.
  bool TutorialNowWaitingCheck();

  bool isEventActive() const { return nowEventState != State::Idle; }
  bool isEventEnd() const { return nowEventState == State::Ended; }
  bool isTutorialEvent() const { return nowEventTutorialFlag; }
  bool isEventWaiting() const { return nowEventWaitngFlag; }
  bool isEventTouchWaiting() const { return eventTimer < eventTimerNext || nowOrderTutorialTouchWaitingTimer > 0; }
  bool IsPlayingResumeAfterEvent() const { return eventDataList == &EventDataSet::tutorialDataResumeAfter(); }
  // A tap would close the message now.
  bool IsReadyForTap() const { return nowOrderTutorialTouchWaitingFlag && nowOrderTutorialTouchWaitingTimer <= 0; }
  TutorialTextID LastMessage() const { return lastMessage; }

  int tutorialWaitingType = static_cast<int>(TutorialWaitType::None);

 private:
  void OnTap();
  void Pause(float seconds) { setEventWait(0, seconds * nowOrderTutorialTouchWaitingTimeScale); }
  // False while the row has to be repeated.
  bool Execute(const EventData& ed);
  bool eventNextOrder100Tutorial(const EventData& ed);
  void FadeMusic(int track, float seconds) const;
  void AdaptPace();
  void ShowMessage(TutorialTextID id, bool backdrop);
  void DoScreenAction(int action) const;

  CanvasAdvice& canvasAdvice;
  const EventScript* eventDataList = nullptr;
  size_t eventReadLine = 0;
  State nowEventState = State::Idle;
  double eventTimer = 0;      // seconds; it never runs past the next row's time
  double eventTimerNext = 0;  // when the next row may run
  bool nowEventTutorialFlag = false;

  bool nowEventWaitngFlag = false;  // for an action on a screen
  std::function<bool(int)> tutorialFuncWaiting;
  std::function<void()> tutorialActionEnd;

  TutorialTextID lastMessage = TutorialTextID::Welcome;
  bool nowOrderTutorialTouchWaitingFlag = false;    // a message waits for a tap
  float nowOrderTutorialTouchWaitingTimer = 0;      // seconds for which taps do not close it
  float nowOrderTutorialTouchWaitingTimeScale = 1;  // of pauses, fades and that guard
  int nowOrderTutorialTouchWaitingSpeedUpCount = 0;
};

}  // namespace Qb::Kivo
