/*
 * Runs the sparrow's menu and, in a second group of states, the window for a new name. In the menu
 * a press either goes back, toggles the performance, opens another screen or moves on to renaming;
 * all but the last end in Close. The name window returns to the menu whether the name was taken or
 * not.
 */
#include "screens/sparrow/CanvasMapUI.h"

#include "engine/widgets/InputField.h"
#include "framework/util/Text.h"
#include "game/cafe/CafeController.h"
#include "game/model/SuzumeNameData.h"
#include "game/music/CafeMusicPlayer.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

constexpr int kNameOk = 1;  // in Etc_L5

}  // namespace

void CanvasMapUI::ResetCanvasOrginal(bool /*isInitialize*/) {
  BindPanels({&canvasPanelWindow, &canvasNameWindow});
  SetSuzumeName(SuzumeNameData::Name());
}

void CanvasMapUI::SetSuzumeName(const std::string& name) {
  canvasPanelWindow.goCanvas->GetBelow<Label>()->SetText(name);
}

void CanvasMapUI::MyUpdateProc(int state) {
  // `state` is the value passed in, so when TopProc chooses renaming, NameProc starts only on the
  // next call.
  if (StateGroup(state) == StateGroup(static_cast<int>(State::Top))) TopProc();
  if (StateGroup(state) == StateGroup(static_cast<int>(State::Name))) NameProc();
}

// --- The menu

void CanvasMapUI::TopProc() {
  NextCanvasState(State::TopIdle);
  const bool back = PollBack();
  const int command = Poll(eButtonUniqueType::MapUI_L1);
  if (Advice().isTutorialEvent()) {
    // The tutorial accepts the baton alone, and only during its own wait. The command is tested
    // first, so that another button does not end that wait; going back is ignored.
    if (command == kConduct && Advice().EndWaitIf(TutorialWaitType::SusumeMenu)) OnCommand(command);
    return;
  }

  Advice().ShowTipOnce(AdviceID::SuzumeCommand);
  if (back) {
    PlaySe(SeNames::se03_modori);
    MainScreen().SetSuzumeTouchCanselTimer();
    MainScreen().SetCanvasUISkipFlag(false);
    Close();
  } else if (command >= kConduct && command <= kRename) {
    OnCommand(command);
  }
}

void CanvasMapUI::OnCommand(int command) {
  PlaySe(SeNames::se02_kettei);
  switch (command) {
    case kConduct:
      return TogglePerformance();
    case kSongs:
      return OpenScreen(eCanvasType::Music);
    case kInvitations:
      return OpenScreen(eCanvasType::Syoutai);
    case kSteelPan:
      return OpenScreen(eCanvasType::MusicIns);
    case kRename:
      return NextCanvasState(State::Name);
  }
}

bool CanvasMapUI::BatonStops() const { return CafeSave().isPlaying && BatonActs(); }

// The tutorial goes on only once the menu has closed, so it must not be refused.
bool CanvasMapUI::BatonActs() const {
  return KivoDataManager::IsAnyonePlayingChara(CafeSave()) || Advice().isTutorialEvent();
}

void CanvasMapUI::TogglePerformance() {
  // A refusal only shows the message: the menu stays open and isPlaying is unchanged.
  if (!BatonActs()) return Dialog().SetMessageText(SystemText(TextId::kNoBirdsToPerform));
  KivoCafeSaveData& cafe = CafeSave();
  cafe.isPlaying = !cafe.isPlaying;
  Saves().SaveShared();
  MainScreen().DataUpdateCheck(/*noCafeDataCreate=*/true, /*connectionRetry=*/1);
  MainScreen().SetCanvasUISkipFlag(false);
  Close();
}

void CanvasMapUI::OpenScreen(eCanvasType type) {
  MainScreen().OpenScreen(type);
  Close();
}

void CanvasMapUI::Close() {
  // Every way out of the menu comes through here, so whatever must be undone when it closes
  // belongs in this method.
  CanvasController::ChangeCanvasEnableOne(this, false);
  CafeController::Instance()->SuzumeChangePrevAction();
  CafeMusicPlayer::Instance()->selectKivo = CafeMusicPlayer::kNoFocus;
}

// --- Renaming

void CanvasMapUI::NameProc() {
  // Opening moves the state on to NameEditing, so the field is filled only once. Filling it on
  // each call would wipe out what the player types.
  if (GetCanvasState<State>() == State::Name) return OpenNameWindow();
  if (PollBack()) {
    PlaySe(SeNames::se03_modori);
    CloseNameWindow();
  } else if (Poll(eButtonUniqueType::Etc_L5) == kNameOk) {
    PlaySe(SeNames::se02_kettei);
    const std::string& name = canvasNameWindow.goCanvas->GetBelow<InputField>()->Text();
    // A blank name, or one that SetName turns down, leaves the label as it was, and the window
    // closes all the same.
    if (!Util::IsNullOrWhiteSpace(name) && SuzumeNameData::SetName(name)) SetSuzumeName(name);
    CloseNameWindow();
  }
}

void CanvasMapUI::OpenNameWindow() {
  NextCanvasState(State::NameEditing);
  canvasNameWindow.CanvasOn();
  const Node& panel = *canvasNameWindow.goCanvas;
  panel.At<Label>("InputWindow/TextInfo").SetText(SystemText(TextId::kEnterName));
  const std::string name = SuzumeNameData::Name();
  InputField& field = *panel.GetBelow<InputField>();
  field.SetText(name);
  // As the placeholder is the present name too, it can still be read once the field has been
  // emptied.
  field.SetPlaceholder(name);
  field.Focus();
}

void CanvasMapUI::CloseNameWindow() {
  canvasNameWindow.CanvasOff();
  NextCanvasState(State::Top);
}

}  // namespace Qb::Kivo
