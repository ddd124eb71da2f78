/*
 * Runs the menu's main window, its sub-window and the update news as groups of states, each with
 * its own handler that MyUpdateProc calls every frame. A handler polls its buttons and either
 * changes the state or leaves through LoadScene, which notes in the opened screen that Back leads
 * to the menu and to which window. ReturnMenuCanvas takes such a pair and restores that window, or
 * goes on to the café. The café's camera is rested behind a full screen and must be woken on the
 * way back, so a new way out of a screen has to do the same.
 */
#include "screens/menu/CanvasMenu.h"

#include <fmt/format.h>

#include "data/UpdateText_Data.h"
#include "engine/widgets/Widgets.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/TextMarkup.h"
#include "framework/system/AppVersion.h"
#include "game/cafe/CafeController.h"
#include "platform/Platform.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

// Names for the nextFullCanvas argument of LoadScene, so that its calls can be read.
constexpr bool kFullScreen = true;
constexpr bool kOverlay = false;

// The song of the café on show; null before the first one is built.
const MusicData* CurrentSong() {
  const auto& scene = CafeController::Instance()->GetNowCafeData();
  return scene ? DataSet::Music.Find(scene->selectMusic) : nullptr;
}

}  // namespace

// --- Coming and going

void CanvasMenu::ReturnMenuCanvas(eCanvasType backCanvas, int backPanel, CanvasBase* leaving) {
  CanvasBase* target = scCCon->GetCanvas(backCanvas);
  // The café is also the way out when the wanted screen does not exist, so the player is not left
  // without one.
  if (backCanvas == eCanvasType::Main || !target) return OpenCafeCanvas();
  CanvasController::ChangeCanvasEnableOne(target, true);
  CanvasController::ChangeCanvasEnableOne(leaving, false);
  // What follows concerns the menu alone: a screen opened from the sub-window gets it back, and
  // the camera that LoadScene may have put to rest is switched on again.
  if (target != this) return;
  if (backPanel == kSubWindow) {
    canvasPanelWindowSub.CanvasFastOn();
    NextCanvasState(State::Sub);
  }
  MainScreen().EnableCafeCamera();
}

void CanvasMenu::OpenCafeCanvas() {
  scCCon->ChangeCanvasEnable(eCanvasType::Main);
  MainScreen().ReturnTop();
  // Undoes CanvasMain::RestUnder. Without it the café would be on show but take no input.
  MainScreen().canvasUISkip = false;
  MainScreen().EnableCafeCamera();
}

// With an unknown target nothing is changed and the menu stays. A full screen keeps the menu
// fading behind it and lets the camera rest after its delay; an overlay hides the menu at once and
// takes the fade from both, while the camera keeps running.
void CanvasMenu::LoadScene(eCanvasType type, bool nextFullCanvas, int backPanel) {
  constexpr float kFadeBehindFullScreen = 2;
  CanvasBase* target = scCCon->GetCanvas(type);
  if (!target) return;
  if (nextFullCanvas) {
    m_fadeTime = kFadeBehindFullScreen;
    MainScreen().DisableCafeCamera();
  } else {
    canvasGroup->SetAlpha(0);
    target->m_fadeTime = m_fadeTime = 0;
  }
  // The way back is written before the screen is enabled, so it is already in place when that
  // screen starts.
  target->m_backCanvas = eCanvasType::Menu;
  target->m_backPanel = backPanel;
  CanvasController::ChangeCanvasEnableOne(target, true);
  CanvasController::ChangeCanvasEnableOne(this, false);
}

void CanvasMenu::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelWindow, &canvasPanelWindowSub, &canvasPanelUpdate});
  ResetFadeTime();
  UpdateAdButtonIcon();
  charaClickCount = 0;
  // The guest depends on the café on show, so the picture is chosen at each opening and not at the
  // first set-up.
  if (!isInitialize) ShowGuest();
}

void CanvasMenu::MyUpdateProc(int state) {
  // The groups serve as case labels, so StateGroup has to be a constant expression, and Top, Sub
  // and Update have to give different results or the switch does not compile.
  switch (StateGroup(state)) {
    case StateGroup(static_cast<int>(State::Top)):
      return TopProc();
    case StateGroup(static_cast<int>(State::Sub)):
      return SubProc();
    case StateGroup(static_cast<int>(State::Update)):
      return UpdateProc();
  }
}

// --- The main window

void CanvasMenu::TopProc() {
  if (GetCanvasState<State>() == State::Top) NextCanvasState(State::TopIdle);
  // All three groups are polled before any is acted upon, and one action at most follows: back
  // first, then the menu's buttons, then the promotions. During a tutorial, back and the
  // promotions are dropped.
  const bool back = PollBack();
  const int button = Poll(eButtonUniqueType::Menu_L1);
  const int promotion = Poll(eButtonUniqueType::Etc_L5);

  if (Advice().isTutorialEvent()) {
    if (TutorialLetsThrough(button)) OnMenuButton(button);
  } else if (back) {
    ResetFadeTime();
    ReturnToOpener();
  } else if (button != kNoButton) {
    OnMenuButton(button);
  } else if (promotion != kNoButton) {
    ClickAdButton(promotion);
  }
}

// The button is compared first, so that EndWaitIf is asked only for the matching button and a
// wrong tap cannot end the wait.
bool CanvasMenu::TutorialLetsThrough(int button) {
  return (button == kGoods && Advice().EndWaitIf(TutorialWaitType::MenuGoods)) ||
         (button == kShop && Advice().EndWaitIf(TutorialWaitType::MenuShop));
}

// The cases that break share the sound at the end. The guest has a sound of its own and returns,
// as does a value without a case.
void CanvasMenu::OnMenuButton(int button) {
  switch (button) {
    case kKeepsakes:
      canvasPanelWindowSub.CanvasOn();
      NextCanvasState(State::Sub);
      break;
    case kGoods:
      LoadScene(eCanvasType::Goods, kFullScreen, kMainWindow);
      break;
    case kShop:
      LoadScene(eCanvasType::Shop, kFullScreen, kMainWindow);
      break;
    case kInvitations:
      LoadScene(eCanvasType::Syoutai, kOverlay, kMainWindow);
      break;
    case kHelp:
      LoadScene(eCanvasType::Help, kOverlay, kMainWindow);
      break;
    case kPlaces:
      LoadScene(eCanvasType::Place, kOverlay, kMainWindow);
      break;
    case kUpdateNews:
      // OpenUpdate switches the main window off, so the action that runs on closing has to bring
      // it back.
      OpenUpdate([this] { canvasPanelWindow.CanvasOn(); });
      break;
    case kGuest:
      return OnGuestTap();
    default:
      return;
  }
  PlaySe(SeNames::se02_kettei);
}

void CanvasMenu::ShowGuest() {
  auto& image = canvasPanelWindow.goCanvas->At<Image>("ImageWindow/ImageGuest");
  const MusicData* song = CurrentSong();
  // Without a song the search ends at end(), which hides the picture in the same way as a missing
  // sprite. Past the return below, song is therefore not null.
  const auto guest = song ? guestSprites.find(song->GuestTextureName) : guestSprites.end();
  image.GetNode().SetActive(guest != guestSprites.end());
  if (guest == guestSprites.end()) return;
  image.SetSprite(guest->second, Fit::NativeSize);
  image.GetNode().SetAnchoredPosition({song->GuestPosition.x, song->GuestPosition.y});
}

void CanvasMenu::OnGuestTap() {
  constexpr int kTapsUntilQuestion = 4;
  const MusicData* song = CurrentSong();
  if (!song || song->GuestSeName.empty()) return;
  PlaySe(song->GuestSeName);
  // The first three taps only play the sound; the fourth and each later one also ask about the
  // guest's app, if it has a link. ResetCanvasOrginal starts the count again.
  if (++charaClickCount < kTapsUntilQuestion || song->androidLink.empty()) return;
  Dialog().SetMessageSelect(
      ReplaceAll(SystemText(TextId::kGuestAppQuestion), Placeholder::kAppName, SystemText(song->localizeId)), {},
      [song] { platform::Platform::Get().OpenUrl(song->androidLink); });
}

// --- The sub-window

void CanvasMenu::SubProc() {
  // The order has to match SubButton, since the button's value is the index: 0 opens Zukan, 1
  // Album and 2 Collection.
  static constexpr std::array kTargets = {eCanvasType::Zukan, eCanvasType::Album, eCanvasType::Collection};
  if (GetCanvasState<State>() == State::Sub) NextCanvasState(State::SubIdle);
  const bool back = PollBack();
  const eCanvasType* target = FindAt(kTargets, Poll(eButtonUniqueType::Menu_L2));
  if (back) {
    PlaySe(SeNames::se03_modori);
    canvasPanelWindowSub.CanvasOff();
    NextCanvasState(State::TopIdle);
  } else if (target) {
    PlaySe(SeNames::se02_kettei);
    // kSubWindow makes ReturnMenuCanvas open the sub-window again when the player comes back.
    LoadScene(*target, kFullScreen, kSubWindow);
  }
}

// --- The update news

void CanvasMenu::OpenUpdate(std::function<void()> closeAction) {
  constexpr float kSideMargins = 100;
  constexpr float kAboveNotes = 150;
  constexpr float kBeyondTexts = 480;
  NextCanvasState(State::Update);
  canvasPanelUpdate.CanvasOn();
  canvasPanelWindow.CanvasOff();
  updateCloseAction = std::move(closeAction);

  Node& window = canvasPanelUpdate.goCanvas->At("Window");
  auto& heading = window.At<Label>("Text1");
  auto& notes = window.At<Label>("Text2");
  heading.SetText(fmt::format("{}\nVer {}\n", SystemText(TextId::kUpdateNews), kAppVersion));
  notes.SetText(UpdateText_Data::stringList[static_cast<int>(LocaleManager::EffectiveLanguage())]);
  for (Label* text : {&heading, &notes}) text->GetNode().SetSizeDelta({-kSideMargins, text->PreferredHeight()});
  notes.GetNode().SetAnchoredPosition({0, -(heading.PreferredHeight() + kAboveNotes)});
  // The window is fitted to its texts. A heading of 300 by 80 and notes of 500 by 600 give 600 by
  // 1160, with the notes placed at -230, which is 80 and 150 below the top of the heading's own
  // place.
  window.SetSize({std::max(heading.PreferredWidth(), notes.PreferredWidth()) + kSideMargins,
                  heading.PreferredHeight() + notes.PreferredHeight() + kBeyondTexts});
}

void CanvasMenu::UpdateProc() {
  if (Poll(eButtonUniqueType::Back) != kCloseUpdate) return;
  canvasPanelUpdate.CanvasOff();
  // The state is set before the action runs, so an action may choose another one and keep it.
  NextCanvasState(State::TopIdle);
  // The action is taken out of its field before it is called, so it runs once and may itself open
  // the news with a new action.
  if (const auto action = std::exchange(updateCloseAction, {})) action();
  PlaySe(SeNames::se02_kettei);
}

}  // namespace Qb::Kivo
