/*
 * Fills the paged grid from the shop data and handles input at the screen's top level. A reset
 * builds the list before the grid and its first page, because the cells look their rows up in that
 * list by index. TopProc polls the buttons and the grid, lets the tutorial strike out what it does
 * not allow, and only then leaves or browses.
 */
#include "screens/shop/CanvasShop.h"

#include "engine/widgets/Image.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

// The straw cushion, which the tutorial has the player buy.
constexpr int kTutorialRow = 7;
constexpr int kTutorialPage = kTutorialRow / CanvasShop::kItemsPerPage;

}  // namespace

void CanvasShop::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelTop, &canvasPanelWindow, &canvasPanelSelWindow, &canvasPanelGoodsSet});
  canvasPanelWindow.CanvasFastOn();
  // The initializing pass stops at the panels; the list, the counters and the background wait for
  // a later reset.
  if (isInitialize) return;
  InitScrollPage();
  RefreshShopPoint(true);
  SetBG(true);
}

void CanvasShop::MyUpdatePanelProc(float seconds) {
  CanvasBase::MyUpdatePanelProc(seconds);
  RefreshShopPoint(false);
}

const GoodsData& CanvasShop::GetGoodsDataFromShopSortedList(const ShopData& row) {
  return *DataSet::GetGoodsDataFromIDAndType(row.GoodsID, row.Type);
}

bool CanvasShop::IsSoldOut(const GoodsData& goods) { return OtherSave().IsGohanItemGoodsMax(goods.Type, goods.ID, 0); }

void CanvasShop::InitScrollPage() {
  CreateGoodsSortedList();
  InitPagedGrid(scScrollPage, *canvasPanelWindow.goCanvas, kItemsPerPage);
  SetScrollPage(false);
}

// The rows keep the order of the data, and an inactive one leaves no gap, so an item index counts
// only the rows listed here. With the third row of the data inactive, index 2 means the fourth.
// The tutorial's row number is such an index too.
void CanvasShop::CreateGoodsSortedList() {
  shopSortedList.clear();
  for (const ShopData& row : DataSet::Shop) {
    if (row.Type != GoodsKind::kInactive) shopSortedList.push_back(&row);
  }
}

void CanvasShop::SetScrollPage(bool keepPage) {
  scScrollPage.SetPage(static_cast<int>(shopSortedList.size()), std::bind_front(&CanvasShop::FillCell, this), keepPage);
}

void CanvasShop::FillCell(Node& cell, int index) const {
  const ShopData& row = *shopSortedList.at(index);
  const GoodsData& goods = GetGoodsDataFromShopSortedList(row);
  Node& showcase = cell.At("ImageWindow");
  ShowPicture(showcase, goods);
  ShowPrice(showcase, row);
  showcase.At("ImageIcon").SetActive(IsSoldOut(goods));
  cell.At<Label>("Image/TextName").SetText(DataSet::GetGoodsName(goods));
}

void CanvasShop::ShowPrice(Node& holder, const ShopData& row) const {
  holder.At<Image>("ImagePrice").SetSprite(scCCon->spritePointBaseImageList.at(row.NijiFlag));
  holder.At<Label>("ImagePrice/TextNum").SetText(GroupDigits(row.Price));
}

void CanvasShop::TopProc() {
  int back = Poll(eButtonUniqueType::Back);
  GridInput input = GridInput::Poll(*scCCon);
  // During the tutorial a swipe is followed only in AwaitTutorialPage, so it cannot turn the page
  // during another wait.
  if (Advice().isTutorialEvent()) {
    FilterForTutorial(back, input);
  } else {
    input.FollowSwipe(scScrollPage);
  }
  if (back == kBack) ReturnToOpener();
  if (back == kNoButton) Browse(input);
}

void CanvasShop::FilterForTutorial(int& back, GridInput& input) {
  if (Advice().isEventTouchWaiting()) back = kNoButton;
  switch (static_cast<TutorialWaitType>(Advice().GetTutorialWaitingType())) {
    case TutorialWaitType::ShopBack:
      input = {};
      // The press is left in `back`, so TopProc still leaves the screen after the wait has ended.
      if (back == kBack) Advice().TutorialWaitingEnd();
      return;
    case TutorialWaitType::ShopSel:
      back = kNoButton;
      // Building the input anew from the item alone also drops any page turn. A press on another
      // cell becomes no press, and the wait goes on.
      input = {.item = input.item == kTutorialRow ? kTutorialRow : kNoButton};
      if (input.HasItem()) Advice().TutorialWaitingEnd();
      return;
    case TutorialWaitType::ShopRight:
      back = kNoButton;
      return AwaitTutorialPage(input);
    default:
      return;
  }
}

void CanvasShop::AwaitTutorialPage(GridInput& input) {
  const bool arrived = GetScrollPage() == kTutorialPage;
  // Once the page is there nothing may turn it: the next wait forbids paging back.
  const bool goesOn = !arrived && input.turn == ScrollPageSupport::kNextPage;
  input = {.turn = goesOn ? ScrollPageSupport::kNextPage : ScrollPageSupport::kNoTurn};
  if (arrived && scScrollPage.IsAutoScrollMoved()) return Advice().TutorialWaitingEnd();
  input.FollowSwipe(scScrollPage);
}

}  // namespace Qb::Kivo
