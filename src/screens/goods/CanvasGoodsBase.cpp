/*
 * Runs the states shared by the screens built on it: grid, selection window, choice of a seat and
 * the rebuilding of the café. MyUpdateProc sends each group of states to its handler, and derived
 * classes decide what a confirm or a seat does. A rebuild covers the screen, builds step by step,
 * uncovers, and then runs cafeReloadLastAction, which may redirect the state. The save has to be
 * changed before a rebuild begins, because the café's new data is made from it.
 */
#include "screens/goods/CanvasGoodsBase.h"

#include "framework/util/Text.h"
#include "game/cafe/CafeController.h"
#include "screens/base/Cover.h"
#include "screens/base/Pictures.h"
#include "screens/base/PointCounters.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {
namespace {

constexpr float kHoldSeconds = 0.6f;

CafeController& Stage() { return *CafeController::Instance(); }

bool IsSeat(int slot) { return slot >= kFirstSeat && slot < kFirstSeat + kSeatCount; }

}  // namespace

void CanvasGoodsBase::MyUpdateProc(int state) {
  switch (StateGroup(state)) {
    case StateGroup(static_cast<int>(State::Top)):
      // The entry state is left before the handler runs; done afterwards, this would overwrite a
      // state that the handler has set.
      if (GetCanvasState<State>() == State::Top) NextCanvasState(State::TopIdle);
      TopProc();
      return scScrollPage.AutoScrollMoveProc(false);
    case StateGroup(static_cast<int>(State::Selection)):
      if (GetCanvasState<State>() == State::Selection) NextCanvasState(State::SelectionIdle);
      return SubProc();
    case StateGroup(static_cast<int>(State::Placing)):
      return SubGoodsProc();
    case StateGroup(static_cast<int>(State::Reload)):
      return SubCafeReloadProc();
  }
}

void CanvasGoodsBase::RefreshFadeScreen(bool activeFlag) { GetNode().At("PanelFadeScreenBG").SetActive(activeFlag); }

// --- The grid and the selection window

void CanvasGoodsBase::Browse(GridInput input) {
  // A page turn wins over an item tapped in the same frame.
  if (input.TurnPage(scScrollPage) || !input.HasItem()) return;
  PlaySe(SeNames::se02_kettei);
  SetGoodsSel(input.item);
  canvasPanelSelWindow.CanvasOn();
  NextCanvasState(State::Selection);
  scScrollPage.AutoScrollReset();
}

// A frame without a press matches no case and changes nothing. kQuietClose closes just as kBack
// does, but without the sound.
void CanvasGoodsBase::OnSelectionButton(int button) {
  switch (button) {
    case kConfirm:
      PlaySe(SeNames::se02_kettei);
      return GoodsYesSelect();
    case kBack:
      PlaySe(SeNames::se03_modori);
      [[fallthrough]];
    case kQuietClose:
      return CloseSelection();
  }
}

void CanvasGoodsBase::CloseSelection() {
  canvasPanelSelWindow.CanvasOff();
  NextCanvasState(State::TopIdle);
}

const GoodsDataText& CanvasGoodsBase::TextsOf(const GoodsData& goods) {
  return *DataSet::GetGoodsItemGohanText(goods.Type);
}

void CanvasGoodsBase::ShowPicture(Node& holder, const GoodsData& goods) {
  RevealPicture(holder.At<Image>("ImageGoods"), TextureAssetName(goods.ImageName));
}

// This decides both whether a number is shown and whether a cell can run out, so the two stay in
// step.
bool CanvasGoodsBase::IsCounted(const GoodsData& goods) {
  return goods.Type == GoodsKind::kItem || (goods.Type == GoodsKind::kGohan && goods.ID != kStapleGohanID);
}

void CanvasGoodsBase::ShowOwnedCount(Node& holder, const GoodsData& goods) {
  auto& count = holder.At<Label>("TextNum");
  count.GetNode().SetActive(IsCounted(goods));
  if (IsCounted(goods)) count.SetText("x" + GroupDigits(OtherSave().GetGohanItemGoodsHave(goods.Type, goods.ID)));
}

void CanvasGoodsBase::ShowInWindow(Node& panel, const GoodsData& goods) const {
  Node& showcase = panel.At("ImageWindow/ImageWindow");
  ShowPicture(showcase, goods);
  ShowOwnedCount(showcase, goods);
  SetSoundIcon(showcase.At<Image>("ImageIcon"), goods);
  panel.At<Label>("ImageWindow/TextName").SetText(DataSet::GetGoodsName(goods));
}

void CanvasGoodsBase::SetSoundIcon(Image& image, const GoodsData& goods) const {
  const bool hasSound = !Util::IsNullOrWhiteSpace(goods.SoundFileName);
  const bool shows = goods.Type == GoodsKind::kGoods && (hasSound || goods.SoundEffect > SoundEffectKind::kNone);
  image.GetNode().SetActive(shows);
  // A sound of its own comes first: a goods that has both gets OwnSoundIcon. A hidden icon keeps
  // its old sprite.
  if (shows) image.SetSprite(hasSound ? scCCon->OwnSoundIcon() : scCCon->SoundEffectIcon(goods.SoundEffect));
}

// --- Choosing a seat

void CanvasGoodsBase::StartPlacing() {
  ChangeGoodsSetMode(true);
  NextCanvasState(State::Placing);
}

// The two branches mirror each other across the panels, the main screen, the stage and the camera.
// A step added to one needs its counterpart in the other, or the café stays half in the wrong
// mode.
void CanvasGoodsBase::ChangeGoodsSetMode(bool isGoodsSetMode) {
  canvasPanelSelWindow.CanvasOff();
  RefreshFadeScreen(!isGoodsSetMode);
  if (isGoodsSetMode) {
    canvasPanelTop.CanvasOff();
    canvasPanelWindow.CanvasOff();
    canvasPanelGoodsSet.CanvasOn();
    MainScreen().ChangeCafeGoodsSetMode();
    Stage().ChangeCafeGoodsSetMode();
    MainScreen().EnableCafeCamera();
  } else {
    canvasPanelTop.CanvasOn();
    canvasPanelWindow.CanvasOn();
    canvasPanelGoodsSet.CanvasOff();
    MainScreen().ChangeCafeNormalMode();
    Stage().ChangeCafeNormalMode();
    MainScreen().DisableCafeCamera();
  }
}

void CanvasGoodsBase::CafeScroll() { MainScreen().SampleAndScroll(); }

void CanvasGoodsBase::SubGoodsProc() {
  if (GetCanvasState<State>() == State::Placing) NextCanvasState(State::PlacingIdle);
  Stage().CafeTouchCheck();
  int back = Poll(eButtonUniqueType::Back);
  int seat = Poll(eButtonUniqueType::Cafe_L1);
  // Filters before either value is used, so a dropped press has no effect at all.
  FilterPlacing(back, seat);

  if (back == kBack) {
    PlaySe(SeNames::se03_modori);
    CloseSelection();
    // The view still scrolls once after this, but a seat tapped in the same frame as Back is
    // ignored by the check below.
    ChangeGoodsSetMode(false);
  }
  CafeScroll();
  // The sparrow, the dish and the crow answer taps in this view too.
  if (back != kNoButton || !IsSeat(seat)) return;
  PlaySe(SeNames::se11_setti);
  // Keeps the café in view for a moment after placing: RunLastAction sets ReloadEnd first, and
  // this replaces it with ReloadHold.
  cafeReloadLastAction = [this] { NextCanvasState(State::ReloadHold); };
  PlaceSelection(seat);
  NextCanvasState(State::Reload);
}

// --- Rebuilding the café

void CanvasGoodsBase::SubCafeReloadProc() {
  using enum State;
  switch (GetCanvasState<State>()) {
    case Reload:
      return BeginRebuild(ReloadCovering);
    case ReloadCovering:
      if (!AwaitCover(ReloadBuilding)) return;
      canvasPanelSelWindow.CanvasFastOff();  // panels stand still during a fade, and the rebuild may be brief
      return scScrollPage.RefrechItemSelectAll();
    case ReloadBuilding:
      return StepRebuild(ReloadUncover);
    case ReloadUncover:
      return Uncover(ReloadUncovering);
    case ReloadUncovering:
      return AwaitUncovered(ReloadShown);
    case ReloadShown:
      return RunLastAction(ReloadEnd);
    case ReloadHold:
      dataUpdateLoadTimer = kHoldSeconds;
      return NextCanvasState(ReloadHolding);
    case ReloadHolding:
      // With frames of 0.25 seconds the timer goes 0.6, 0.35, 0.1, -0.15, so the third step ends
      // the hold.
      dataUpdateLoadTimer -= static_cast<float>(Time::Delta());
      if (dataUpdateLoadTimer > 0) return;
      // Goes by way of ReloadEnd instead of straight to TopIdle, because an override may have work
      // to do in that state.
      NextCanvasState(ReloadEnd);
      return ChangeGoodsSetMode(false);
    case ReloadEnd:
      return NextCanvasState(TopIdle);
    default:
      return;
  }
}

// Takes the café's data from the save as it is now; a change saved later does not enter this
// rebuild's data.
void CanvasGoodsBase::BeginRebuild(State next) {
  Stage().SetNextCafeData(CafeController::CreateCafeDataFromCafeSave(CafeSave()));
  CoverScreen();
  NextCanvasState(next);
}

// The rebuild is prepared only when the fade has finished. Since the state moves on at once,
// callers get true a single time and can use it for work to be done once under the cover.
bool CanvasGoodsBase::AwaitCover(State next) {
  if (ScreenFade().isNowFadeProc()) return false;
  NextCanvasState(next);
  Stage().CafeObjectUpdateInit();
  return true;
}

// Does one step per update and stays in its state until the stage reports that it is done.
void CanvasGoodsBase::StepRebuild(State next) {
  if (Stage().CafeObjectUpdateProc(/*isGoodsMode=*/true, /*isMusicStop=*/false)) NextCanvasState(next);
}

void CanvasGoodsBase::Uncover(State next) {
  UncoverScreen();
  NextCanvasState(next);
}

void CanvasGoodsBase::AwaitUncovered(State next) {
  if (!ScreenFade().isNowFadeProc()) NextCanvasState(next);
}

// The next state is set first so that the action can replace it. The action is not cleared after
// it has run, so whoever starts a rebuild has to set or clear it beforehand.
void CanvasGoodsBase::RunLastAction(State next) {
  NextCanvasState(next);
  if (cafeReloadLastAction) cafeReloadLastAction();
}

}  // namespace Qb::Kivo
