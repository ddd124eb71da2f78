/*
 * Shows one message at a time on one of five panels and turns button presses into the callbacks
 * that came with it. SetMessage replaces the callbacks, resets what the previous message left
 * behind and picks the panel. From then on TopProc polls the buttons on each step, filters them
 * for a running reveal or the tutorial, and passes them to the answer, turn and share handling.
 */
#include "screens/dialog/CanvasSystem.h"

#include "game/photo/PhotoManager.h"
#include "screens/base/Answers.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {

// The order must match goPanelList, because ShowOnly pairs panels and roots by position.
std::array<CanvasPanelList*, 5> CanvasSystem::Panels() {
  return {&canvasPanelWindow, &canvasPanelPopupTakaraInfo, &canvasPanelTagSelect, &canvasPanelSaveSelect,
          &canvasPanelGohanSelect};
}

// Null matches no panel and so hides them all. A root list that is too short throws.
void CanvasSystem::ShowOnly(const CanvasPanelList* shown) {
  size_t root = 0;
  for (CanvasPanelList* panel : Panels()) panel->Init(goPanelList.at(root++), panel == shown);
}

void CanvasSystem::ResetCanvasOrginal(bool isInitialize) {
  if (isInitialize) ShowOnly(nullptr);
}

void CanvasSystem::MyUpdatePanelProc(float seconds) {
  for (CanvasPanelList* panel : Panels()) panel->Proc(seconds);
  // The screen that usually steps the photo renderer is frozen while the dialog is open.
  if (awaitsPhoto) awaitsPhoto = PhotoManager::Instance()->UpdatePhoto();
}

void CanvasSystem::SetMessage(eSysMesType kind, const Contents& contents, Callbacks callbacks,
                              bool closeButtonSeEnabled) {
  // Callbacks of a dialog that is still unanswered are dropped here without being run.
  callBackMethodNo = std::move(callbacks.no);
  callBackMethodYes = std::move(callbacks.yes);
  callBackMethodLR = std::move(callbacks.turn);
  callBackMethodShare = std::move(callbacks.share);
  callBackMethodShareTwi = std::move(callbacks.post);
  callBackMethodEtc = std::move(callbacks.etc);
  m_shareButtonBlockTimer = 0;
  m_closeButtonSeEnabled = closeButtonSeEnabled;
  m_yesButtonBuySeEnabled = false;
  awaitsPhoto = false;
  // A reveal left running would go on writing into the window and make TopProc ignore the answers
  // to the new message.
  reveal.Stop();
  CanvasController::ChangeCanvasEnableOne(this, true);

  using enum eSysMesType;
  switch (kind) {
    case PopupTakaraInfo:
      ShowOnly(&canvasPanelPopupTakaraInfo);
      return StartPopupWindow();
    case PanelTagSelect:
      return ShowOnly(&canvasPanelTagSelect);
    case PanelSaveSelect:
    case PanelSaveSelectAlbum:
    case PanelSaveSelectShoutai:
    case PanelSaveSelectOK:
      ShowOnly(&canvasPanelSaveSelect);
      return StartSaveSelect(kind, contents);
    case PanelGohanChange:
      ShowOnly(&canvasPanelGohanSelect);
      return StartGohanSelect(contents);
    default:
      ShowOnly(&canvasPanelWindow);
      return StartSystemWindow(kind, contents);
  }
}

void CanvasSystem::Close() { CanvasController::ChangeCanvasEnableOne(this, false); }

void CanvasSystem::MyUpdateProc(int state) {
  if (StateGroup(state) == 0) return TopProc();
  if (GetCanvasState<State>() == State::Sub) NextCanvasState(State::SubIdle);
}

void CanvasSystem::TopProc() {
  if (GetCanvasState<State>() == State::Opening) NextCanvasState(State::Open);
  int answer = Poll(eButtonUniqueType::Back);
  int direction = Poll(eButtonUniqueType::LR_L1);
  int shareButton = Poll(eButtonUniqueType::Share);
  // The answer has already been polled and is thrown away, so a press made during the reveal does
  // not close the dialog.
  if (reveal.IsRunning()) answer = kNoButton;

  if (auto* advice = scCCon->GetCanvasAdvice(); advice && advice->IsWaitingFor(TutorialWaitType::ShopBuyYes)) {
    // While the tutorial waits for the purchase, yes is the one button that works, and pressing it
    // takes the advice panel away.
    direction = shareButton = kNoButton;
    if (answer != kAnswerYes) answer = kNoButton;
    if (answer == kAnswerYes) advice->ChangePanelEnable(false);
  }
  if (callBackMethodLR) {
    // A flick replaces an arrow pressed in the same step: 0 for right, 1 for left. The detector is
    // stepped only for a dialog that can turn, and -1 leaves the arrow's value alone.
    if (const int flick = scCCon->GetFlickCheckInt(false); flick >= 0) direction = flick;
  }

  if (IsAnswer(answer)) TakeAnswer(answer);
  if (direction >= 0 && callBackMethodLR) {
    PlaySe(SeNames::se02_kettei);
    // Taken out of the member before it runs, so a message opened by the callback can set a new
    // one. It also means that a dialog turns once.
    std::exchange(callBackMethodLR, {})(direction);
  }
  TakeShareButton(shareButton);
}

void CanvasSystem::TakeAnswer(int answer) {
  PlayAnswerSe(answer, m_closeButtonSeEnabled, m_yesButtonBuySeEnabled);
  Close();
  // Moved into a local, because the callback may open another message, and SetMessage would then
  // overwrite the function while it is running.
  const Action callback = std::exchange(answer == kAnswerYes ? callBackMethodYes : callBackMethodNo, {});
  if (callback) callback();
}

void CanvasSystem::TakeShareButton(int button) {
  // Runs down on every step, with or without a press. After a share the timer is 1, so at 0.25
  // seconds a step it reads 0.75, 0.5, 0.25 and 0, and the fourth step takes a press again.
  m_shareButtonBlockTimer = std::max(0.f, m_shareButtonBlockTimer - deltaTime);
  if (m_shareButtonBlockTimer > 0 || button < kShare || button > kCheckBox) return;
  // The check box does not start the wait, though it is held back by one that is already running.
  if (button != kCheckBox) m_shareButtonBlockTimer = m_shareButtonBlockTimeDefault;
  // A copy, because the callback may open another dialog and so replace itself.
  const Action callback = button == kShare  ? callBackMethodShare
                          : button == kPost ? callBackMethodShareTwi
                                            : callBackMethodEtc;
  if (callback) callback();
}

}  // namespace Qb::Kivo
