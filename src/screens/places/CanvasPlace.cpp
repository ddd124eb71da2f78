/*
 * Lists the places, hands a chosen one to the purchase or the move, and lets the player try one
 * out. OpenRow turns a row into an offer, while the methods after it provide its dialogs and the
 * move itself. A trial builds the café from a changed copy of the save, and its end rebuilds it
 * from the stage's own data; both go through ChangeBackgroundAsync behind the screen's fade. While
 * that routine runs, MyUpdateProc calls no handler, so input waits until the cover is up again.
 */
#include "screens/places/CanvasPlace.h"

#include "framework/locale/TextMarkup.h"
#include "framework/util/Text.h"
#include "game/cafe/CafeController.h"
#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

constexpr float kTrialFadeSeconds = 0.3f;
constexpr float kMovingSeconds = 1.5f;  // behind the cover, while the sound of the move plays

}  // namespace

void CanvasPlace::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelWindow, &canvasTrialPanel});
  // The rows show what is owned, so they are made anew at each opening and not at the first
  // set-up.
  if (!isInitialize) PlaceDataInit();
}

void CanvasPlace::MyUpdateProc(int state) {
  // Leaving the screen now would end the routine with the cover still down.
  if (backgroundChange.IsRunning()) {
    // A row tapped under the cover is forgotten; otherwise TopProc would open it as soon as the
    // routine ended.
    PlaceListCallbackIndex = kNoRow;
  } else if (StateGroup(state) == StateGroup(static_cast<int>(State::Top))) {
    TopProc();
  } else if (StateGroup(state) == StateGroup(static_cast<int>(State::Trial))) {
    TrialProc();
  }
}

// --- The list

void CanvasPlace::PlaceDataInit() {
  ResetRows(*scScrollListPlaceData, PlaceListCallbackIndex);
  for (const PlaceData& place : DataSet::Place) {
    // Places of other kinds are left out, so a row's number is not an index into the places.
    // OpenRow therefore takes the ID from the row's values.
    if (place.Type == PlaceKind::kSquare) AddRow(place);
  }
}

void CanvasPlace::AddRow(const PlaceData& place) {
  // Read before the row is added, the count is the new row's index: with three rows present, the
  // next one is number 3.
  const int number = scScrollListPlaceData->GetContentsCount();
  const bool owned = OtherSave().GetFlagEnableCheck(eGetFlagList::Place, place.ID);
  Node& row = scScrollListPlaceData->CreateContentsObject();
  FillRow(row, DataSet::GetPlaceName(place), place.Price, owned);
  RevealPicture(row.At<Image>("ImageBG"), TextureAssetName(NumberedName("place_", place.ID)), Fit::KeepSize);
  row.At<ButtonEtcAnimation>("ButtonTrial").SelectIndex = place.ID;
  SetSoundIcon(row.At("SoundIcons").GetAllBelow<Image>(Search::IncludeInactive), place);
  // The order of these values is a contract with OpenRow, which reads the ID at kPlace and hands
  // kOwned on to the offer.
  scScrollListPlaceData->AddContentsList(number, row, {number, place.ID, owned, 1});
}

void CanvasPlace::ChangeLock(Node& row, bool enable) const {
  CanvasUnlockList::ChangeLock(row, enable);
  // The trial button follows the lock, so it has to change with the row and not only when the row
  // is filled.
  row.At("ButtonTrial").SetActive(enable);
}

// Fills the icons from the front, without gaps. A place with a sound effect but no ambient sound
// shows the effect in the first icon and hides the rest. Hidden icons must be in the list too, or
// they could not be shown again.
void CanvasPlace::SetSoundIcon(const std::vector<Image*>& icons, const PlaceData& place) const {
  std::vector<Sprite> shown;
  if (!Util::IsNullOrWhiteSpace(place.AmbientFileName)) shown.push_back(scCCon->OwnSoundIcon());
  if (place.SoundEffectID > SoundEffectKind::kNone) shown.push_back(scCCon->SoundEffectIcon(place.SoundEffectID));
  for (size_t i = 0; i < icons.size(); ++i) {
    icons[i]->GetNode().SetActive(i < shown.size());
    if (i < shown.size()) icons[i]->SetSprite(shown[i]);
  }
}

void CanvasPlace::TopProc() {
  if (GetCanvasState<State>() == State::Top) NextCanvasState(State::TopIdle);
  const Presses presses = PollPresses(PlaceListCallbackIndex);
  if (presses.back) ReturnToOpener();
  if (presses.sample != kNoButton) AskToTry(presses.sample);
  if (presses.row != kNoRow) OpenRow(presses.row);
}

// --- Buying and moving

void CanvasPlace::OpenRow(int row) {
  // The row is looked up by its number, but the place by the ID that AddRow stored with it.
  const PlaceData& place = DataSet::Place[scScrollListPlaceData->GetContentsCallBackValue(row)->at(kPlace)];
  OpenOffer({eGetFlagList::Place, place.ID, place.Price, scScrollListPlaceData->GetContentsList(row), kOwned});
  NextCanvasState(State::Dialog);
}

void CanvasPlace::AskToBuy(int place, Action no, Action yes) {
  Dialog().SetMessageSelectPlaceBuy(DataSet::Place[place], std::move(no), std::move(yes));
}

void CanvasPlace::AnnouncePurchase(int place, Action close) {
  Dialog().SetMessagePlaceBuy(DataSet::Place[place], close, close);
}

void CanvasPlace::AskToChange(int place, Action no, Action yes) {
  Dialog().SetMessageSelectPlaceChange(DataSet::Place[place], std::move(no), std::move(yes));
}

void CanvasPlace::ChangeTo(int place) {
  CafeSave().ChangePlaceID(place);
  PlaySe(SeNames::se08_move);
  // CanvasMain counts this time down once the café has been rebuilt, before it lifts the cover.
  MainScreen().blankTime = kMovingSeconds;
}

// --- The trial

void CanvasPlace::AskToTry(int place) {
  PlaySe(SeNames::se02_kettei);
  const std::string name = CanvasSystem::ConvertRichTextColorTag(DataSet::GetPlaceName(place));
  Dialog().SetMessageSelectSystem(ReplaceAll(SystemText(TextId::kTryPlaceQuestion), Placeholder::kPlace, name), {},
                                  [this, place] { StartTrial(place); });
}

// The place is changed in a copy, so the player's café keeps its own place however the trial ends.
void CanvasPlace::StartTrial(int place) {
  KivoCafeSaveData copy;
  copy.SetKivoCafeSaveData(CafeSave());
  copy.ChangePlaceID(place);
  // The routine is kept in backgroundChange, which holds back the handlers; TrialProc therefore
  // starts only when the trial is in view.
  backgroundChange = StartRoutine(ChangeBackgroundAsync(CafeController::CreateCafeDataFromCafeSave(copy), true));
  NextCanvasState(State::Trial);
}

void CanvasPlace::TrialProc() {
  if (GetCanvasState<State>() == State::Trial) return NextCanvasState(State::TrialIdle);
  if (PollBack()) {
    PlaySe(SeNames::se03_modori);
    Dialog().SetMessageSelectSystem(SystemText(TextId::kEndTrialQuestion), {}, [this] { EndTrial(); });
  }
  // Asked after the back button, so a question that has just been opened already stops the view
  // from moving.
  if (!isSystemMessageActive()) MainScreen().SampleAndScroll();
}

void CanvasPlace::EndTrial() {
  // The trial's build left the stage's own description alone.
  backgroundChange = StartRoutine(ChangeBackgroundAsync(CafeController::Instance()->GetNowCafeData(), false));
  // The list's state is set at once, but the running routine keeps TopProc from acting until the
  // café is back.
  NextCanvasState(State::TopIdle);
}

// A return from the background switches the screen off and hands the cover and the stage to the café's own reload.
Routine CanvasPlace::ChangeBackgroundAsync(std::shared_ptr<CafeData> cafeData, bool openTrial) {
  ScreenFade().FadeOut(kTrialFadeSeconds);
  while (ScreenFade().isNowFadeProc()) co_await NextFrame();

  // Without an active crow its slot is set to 0 before the build, which reads this description.
  if (!AutoSave().KarasuIsEnable()) cafeData->charaList[CafeData::kCrowSlot].Anime = 0;
  // The build is stepped by hand and not awaited, so that canvasEnable can be tested before each
  // step and a closed screen stops the build halfway.
  Routine build = CafeController::Instance()->UpdateCafeAsync(cafeData, false, false, false);
  while (canvasEnable && build.Step()) co_await NextFrame();
  if (!canvasEnable) co_return;

  // The panels change after the build and before the fade in, while the cover still hides both.
  ShowTrialView(openTrial);
  ScreenFade().FadeIn(kTrialFadeSeconds);
  while (ScreenFade().isNowFadeProc()) co_await NextFrame();
}

// The trial leaves the café bare but for its own panel, so the main screen's panels go as well as
// the list. Each line of one branch has its opposite in the other, and a panel added to one
// belongs in both.
void CanvasPlace::ShowTrialView(bool openTrial) {
  if (openTrial) {
    MainScreen().CanvasFastOff();
    canvasPanelWindow.CanvasFastOff();
    canvasTrialPanel.CanvasFastOn();
  } else {
    MainScreen().CanvasFastOn();
    canvasPanelWindow.CanvasFastOn();
    canvasTrialPanel.CanvasFastOff();
  }
}

}  // namespace Qb::Kivo
