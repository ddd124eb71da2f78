/*
 * Lists the owned food, items and goods in a paged grid and acts on the one chosen. A tap sets
 * selectItemIndex and opens the selection window, whose confirm button branches by type: food asks
 * for a change, an item opens its own window, a goods is placed or taken away. After a change the
 * Reload states inherited from the base class rebuild the café from the save. While the tutorial
 * waits for a step, presses are filtered before they are acted on.
 */
#include "screens/goods/CanvasGoods.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/widgets/Button.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

// What the tutorial has the player choose: the staple food, the cushion just bought, and its seat.
constexpr int kTutorialFoodEntry = 0;
constexpr int kTutorialGoodsEntry = 1;
constexpr int kTutorialSeat = kFirstSeat;

// Food and items stay listed when none is left.
bool IsListed(const GoodsData& record) {
  switch (record.Type) {
    case GoodsKind::kGohan:
    case GoodsKind::kItem:
      return OtherSave().IsGohanItemGoodsGetFlagEnable(record.Type, record.ID);
    case GoodsKind::kGoods:
      return OtherSave().GetGoodsHave(record.ID) > 0;
    default:
      return false;
  }
}

bool IsInCafe(const GoodsData& record) {
  if (record.Type == GoodsKind::kGohan) return CafeSave().GetFoodID() == record.ID;
  return record.Type == GoodsKind::kGoods && GameData().isItemUsing(record.ID);
}

}  // namespace

void CanvasGoods::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelTop, &canvasPanelWindow, &canvasPanelSelWindow, &canvasPanelGoodsSet, &canvasPanelItemUse});
  canvasPanelWindow.CanvasFastOn();
  if (!isInitialize) InitScrollPage();
  RefreshFadeScreen(true);
}

void CanvasGoods::MyUpdateProc(int state) {
  switch (StateGroup(state)) {
    case StateGroup(static_cast<int>(State::AutoSet)):
      return SubCafeAutoSetProc();
    case StateGroup(static_cast<int>(State::ItemUse)):
      return SubItemUseProc();
    default:
      return CanvasGoodsBase::MyUpdateProc(state);
  }
}

void CanvasGoods::OpenItemPage(int itemId) {
  CanvasOn();
  // An id without a record gives null and one that is not listed is not found; both leave the page
  // as it is. Entry 9 is on page 9 / 4 = 2, counted from 0.
  const auto found = std::ranges::find(goodsSortedList, DataSet::Goods.Find(itemId));
  if (found == goodsSortedList.end()) return;
  scScrollPage.ChangePage(static_cast<int>(found - goodsSortedList.begin()) / kItemsPerPage);
}

// --- The grid

void CanvasGoods::InitScrollPage() {
  CreateGoodsSortedList();
  InitPagedGrid(scScrollPage, *canvasPanelWindow.goCanvas, kItemsPerPage);
  SetScrollPage();
}

// The entries point into the data tables and are not owned. selectItemIndex and the grid's cells
// are positions in this list, so a rebuild of the list has to be followed by SetScrollPage.
void CanvasGoods::CreateGoodsSortedList() {
  goodsSortedList.clear();
  for (const auto* list : {&DataSet::Gohan, &DataSet::Item, &DataSet::Goods}) {
    for (const GoodsData& record : *list) {
      if (IsListed(record)) goodsSortedList.push_back(&record);
    }
  }
  std::ranges::sort(goodsSortedList, {}, &GoodsData::Priority);
}

void CanvasGoods::SetScrollPage() {
  scScrollPage.SetPage(static_cast<int>(goodsSortedList.size()), std::bind_front(&CanvasGoods::FillCell, this), false);
}

void CanvasGoods::FillCell(Node& cell, int index) const {
  if (index < 0) return cell.SetActive(false);
  const GoodsData& entry = *goodsSortedList.at(index);
  ShowPicture(cell.At("ImageWindow"), entry);
  ShowOwnedCount(cell.At("ImageWindow"), entry);
  cell.At("ImageIcon").SetActive(IsInCafe(entry));
  // The staple food is not counted, so its cell can be tapped whatever number the save holds.
  const bool noneLeft = IsCounted(entry) && OtherSave().GetGohanItemGoodsHave(entry.Type, entry.ID) == 0;
  cell.At<Button>().SetInteractable(!noneLeft);
  cell.At("ImageDisabled").SetActive(noneLeft);
  cell.At<Label>("Image/TextName").SetText(DataSet::GetGoodsName(entry));
}

void CanvasGoods::TopProc() {
  const int back = Poll(eButtonUniqueType::Back);
  const bool option = Poll(eButtonUniqueType::Option) != kNoButton;
  GridInput input = GridInput::Poll(*scCCon);
  // Asked before swipes and buttons are acted on, so that the player cannot turn the page or leave
  // while the tutorial waits for an entry.
  if (TutorialTakesFrame(input)) return;
  input.FollowSwipe(scScrollPage);

  if (back == kBack) {
    ReturnToOpener();
  } else if (back != kNoButton) {
    return;
  } else if (option) {
    PlaySe(SeNames::se02_kettei);
    CallAutoGoodsSet();
  } else {
    Browse(input);
  }
}

// True means that the frame is used up. During a wait for food or goods that holds for wrong
// presses as well, and just the expected entry ends the wait and opens its window.
bool CanvasGoods::TutorialTakesFrame(const GridInput& input) {
  using enum TutorialWaitType;
  if (Advice().EndWaitIf(GoodsWaiting)) return true;
  const bool wantsFood = Advice().IsWaitingFor(GoodsSelGohan);
  if (!wantsFood && !Advice().IsWaitingFor(GoodsSelGoods)) return false;
  if (input.item == (wantsFood ? kTutorialFoodEntry : kTutorialGoodsEntry)) {
    Advice().TutorialWaitingEnd();
    // Passes on the item alone, so a page turn pressed in the same frame is dropped.
    Browse({.item = input.item});
  }
  return true;
}

// --- The selection window

void CanvasGoods::SetGoodsSel(int itemIndex) {
  selectItemIndex = itemIndex;
  const GoodsData& entry = Selected();
  Node& panel = *canvasPanelSelWindow.goCanvas;
  panel.At<Label>("ImageWindow/ImageGWindow/TextGoodsInfo").SetText(TextsOf(entry).GoodsInfo.at(entry.TextID));
  ShowInWindow(panel, entry);
  const OkLabel shown = entry.Type != GoodsKind::kGoods ? kUseLabel : IsInCafe(entry) ? kTakeAwayLabel : kPlaceLabel;
  for (int label = 0; label < kOkLabelCount; ++label) {
    panel.At(fmt::format("ImageWindow/PanelOK/ButtonOK/Image ({})", label)).SetActive(label == shown);
  }
}

void CanvasGoods::SubProc() {
  const int button = Poll(eButtonUniqueType::Back);
  // During this wait the window can be confirmed but not closed, since the tutorial's next steps
  // need the choice.
  if (Advice().IsWaitingFor(TutorialWaitType::GoodsSet)) {
    if (button != kConfirm) return;
    Advice().TutorialWaitingEnd();
  }
  OnSelectionButton(button);
}

void CanvasGoods::GoodsYesSelect() {
  // A placement leaves its action behind. Kept, it would send this reload through ReloadHold,
  // which ends by leaving a seat view that was not entered.
  cafeReloadLastAction = nullptr;
  switch (Selected().Type) {
    case GoodsKind::kGohan:
      return MainScreen().SetMessageSelectGohanChange(Selected().ID, [this] { NextCanvasState(State::Reload); });
    case GoodsKind::kItem:
      SetItemUse();
      canvasPanelItemUse.CanvasOn();
      return NextCanvasState(State::ItemUse);
    case GoodsKind::kGoods:
      return PlaceOrTakeAway();
  }
}

// --- Seats

void CanvasGoods::PlaceOrTakeAway() {
  const int seat = GameData().getItemUsingPosIndex(Selected().ID);
  // A negative seat means that the goods stands nowhere yet, so the player has to choose a seat
  // first.
  if (seat < 0) return StartPlacing();
  const auto takeAway = [this, seat] {
    // This only sets the state. Its step runs in a later update, when GoodsSave has already
    // changed the save that BeginRebuild reads.
    NextCanvasState(State::Reload);
    GoodsSave(seat);
  };
  if (!GameData().isUsingItemChara(CafeSave(), seat)) return takeAway();
  Dialog().SetMessageSelectSystem(
      SystemText(TextId::kTidyGoodsQuestion), [this] { CloseSelection(); }, takeAway);
}

// The presses come by reference, so what is cleared here never reaches SubGoodsProc. During the
// wait Back does nothing and just the tutorial's seat is let through.
void CanvasGoods::FilterPlacing(int& back, int& seat) {
  if (!Advice().IsWaitingFor(TutorialWaitType::GoodsHiroba)) return;
  back = kNoButton;
  if (seat == kTutorialSeat) {
    Advice().TutorialWaitingEnd();
  } else {
    seat = kNoButton;
  }
}

void CanvasGoods::GoodsSave(int posIndex) {
  const GoodsData& entry = Selected();
  if (entry.Type == GoodsKind::kGoods) {
    int32_t& standing = CafeSave().setItem.at(posIndex);
    // Works as a switch: with goods 7 on the seat, choosing 7 clears it and choosing 9 replaces
    // it. That is why taking away can call this with the seat where the goods stands.
    standing = standing == entry.ID ? KivoCafeSaveData::kNone : entry.ID;
    GameData().goHomeSelectPos(CafeSave(), posIndex);
  } else if (entry.Type == GoodsKind::kItem) {
    OtherSave().AddItem(entry.ID, -1);
  }
  Saves().SaveShared();
}

void CanvasGoods::SubCafeReloadProc() {
  // Coming back from the background must not start a second rebuild in the middle of this one.
  if (GetCanvasState<State>() == State::Reload) scCCon->SetSuspendResumeSkip(true);
  // Each way through the reload has to pass ReloadEnd, or the skip set at its start would stay on.
  if (GetCanvasState<State>() == State::ReloadEnd) scCCon->SetSuspendResumeSkip(false);
  // Looked at before the base step, which may move on from ReloadBuilding in this update. The
  // screen is covered by then, so the window can vanish without a fade.
  if (GetCanvasState<State>() == State::ReloadBuilding) canvasPanelItemUse.CanvasFastOff();
  CanvasGoodsBase::SubCafeReloadProc();
}

}  // namespace Qb::Kivo
