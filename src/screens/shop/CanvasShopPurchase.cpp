/*
 * Takes a shop row from the buy window to the paid and saved purchase. SetGoodsSel has to run
 * first, because it stores the chosen index and the widgets that the quantity code writes to.
 * Price, arrows and units are all worked out from that index and buyNum. GoodsSave asks the
 * player, and only a yes leads to Pay and then to the announcement, from which goods can go on to
 * a seat.
 */
#include "engine/widgets/Button.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/shop/CanvasShop.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "ui/buttons/LongPressButton.h"

namespace Qb::Kivo {
namespace {

constexpr float kWindowHeight = 1200;
constexpr float kWindowHeightWithQuantity = 1380;

// The currency that an exchange pays out.
int ReceivedPointType(const ShopData& row) {
  return row.NijiFlag == PointType::kFeather ? PointType::kRainbow : PointType::kFeather;
}

}  // namespace

// --- The buy window

void CanvasShop::SetGoodsSel(int itemIndex) {
  selectItemIndex = itemIndex;
  const GoodsData& goods = SelectedGoods();
  ShowInWindow(*canvasPanelSelWindow.goCanvas, goods);
  Node& window = canvasPanelSelWindow.goCanvas->At("ImageWindow");
  window.At<Label>("ImageGWindow/TextGoodsInfo").SetText(TextsOf(goods).ShopInfo.at(goods.TextID));

  Node& buy = window.At("PanelOK/ButtonOK");
  const bool soldOut = IsSoldOut(goods);
  ShowPrice(buy, SelectedRow());
  buy.At<Button>().SetInteractable(!soldOut);
  buy.At("ImagePrice").SetActive(!soldOut);
  buy.At("ImageSoldOut").SetActive(soldOut);

  Node& quantity = window.At("ImageSelectNum");
  textBuyNum = &quantity.At<Label>("TextNum");
  textPriceNum = &buy.At<Label>("ImagePrice/TextNum");
  for (const Arrow arrow : {kFewer, kMore}) {
    const Node& node = quantity.At(arrow == kFewer ? "PanelLR/ButtonL" : "PanelLR/ButtonR");
    buttonBuyNumLR[arrow] = &node.At<Button>();
    longPressButtonBuyNumLR[arrow] = &node.At<LongPressButton>();
  }
  buyNum = 1;
  // A step of 0 keeps the quantity at 1 but brings the arrows and both texts up to date. It has to
  // follow the lines that store the widgets, since the refresh writes through those pointers.
  UpdateBuyLR(0);

  // Rows of type kGoods are bought one at a time: the quantity is hidden, and buyNum keeps the 1
  // set above.
  const bool hasQuantity = goods.Type != GoodsKind::kGoods;
  quantity.SetActive(hasQuantity);
  window.SetSize({window.Size().x, hasQuantity ? kWindowHeightWithQuantity : kWindowHeight});
}

void CanvasShop::SubProc() {
  const int button = Poll(eButtonUniqueType::Back);
  // The arrows are polled only when no other button came, so the quantity cannot change in the
  // same call as a confirmation.
  const int arrow = button == kNoButton ? Poll(eButtonUniqueType::LR_L2) : kNoButton;
  if (button == kConfirm) Advice().EndWaitIf(TutorialWaitType::ShopBuy);
  // While the tutorial waits for the purchase, only the confirming button gets through.
  if (button == kConfirm || !Advice().IsWaitingFor(TutorialWaitType::ShopBuy)) OnSelectionButton(button);
  if (arrow == kFewer) UpdateBuyLR(-1);
  if (arrow == kMore) UpdateBuyLR(+1);
}

// --- The quantity. Switching the arrows off is all that keeps it in range.

int CanvasShop::StepCost(const ShopData& row) {
  // An exchange is priced by the step, the other rows by the single unit. At a price of 20 and an
  // ItemNum of 5, a step costs 20 for an exchange and 100 otherwise.
  return row.Type == GoodsKind::kExchange ? row.Price : row.Price * row.ItemNum;
}

void CanvasShop::UpdateBuyLR(int step) {
  buyNum += step;
  RefreshBuyLR();
  RefreshBuyText();
  PlaySe(SeNames::se01_sentaku);
}

bool CanvasShop::CanBuyOneMore() const {
  const ShopData& row = SelectedRow();
  // The whole next quantity must be affordable, not just the extra step: at 100 a step and with 2
  // chosen, it takes 300 points.
  if (OtherSave().GetPoint(row.NijiFlag) < (buyNum + 1) * StepCost(row)) return false;
  if (row.Type != GoodsKind::kExchange) return !OtherSave().IsGohanItemGoodsMax(row.Type, row.GoodsID, buyNum);
  // An exchange may fill the other balance exactly to kPointMax but not go past it.
  return OtherSave().GetPoint(ReceivedPointType(row)) + (buyNum + 1) * row.ItemNum <= KivoOtherSaveData::kPointMax;
}

void CanvasShop::RefreshBuyLR() {
  for (const Arrow arrow : {kFewer, kMore}) {
    const bool on = arrow == kFewer ? buyNum > 1 : CanBuyOneMore();
    buttonBuyNumLR[arrow]->SetInteractable(on);
    longPressButtonBuyNumLR[arrow]->SetEnabled(on);
  }
}

void CanvasShop::RefreshBuyText() {
  textBuyNum->SetText(GroupDigits(buyNum));
  textPriceNum->SetText(GroupDigits(buyNum * StepCost(SelectedRow())));
}

// --- The purchase

void CanvasShop::GoodsYesSelect() {
  GoodsSave();
  cafeReloadLastAction = nullptr;
}

void CanvasShop::GoodsSave() {
  const ShopData& row = SelectedRow();
  const int price = buyNum * StepCost(row);
  // The arrows test only further steps, and buyNum starts at 1 whatever the balance is. A first
  // step that the player cannot afford is therefore turned down here.
  if (OtherSave().GetPoint(row.NijiFlag) < price) return Dialog().SetMessageTextShopNoPoint();
  Dialog().SetMessageSelectShopBuy(SelectedGoods(), row, buyNum, {}, [this, price] {
    Pay(price);
    Advice().EndWaitIf(TutorialWaitType::ShopBuyYes);
    AnnouncePurchase();
  });
}

void CanvasShop::Pay(int price) {
  const ShopData& row = SelectedRow();
  const int units = buyNum * row.ItemNum;
  OtherSave().PointSub(row.NijiFlag, price);
  if (row.Type == GoodsKind::kExchange) {
    OtherSave().PointAdd(ReceivedPointType(row), units);
  } else {
    OtherSave().AddGohanItemGoods(row.Type, row.GoodsID, units);
  }
  // One save comes after both sides of the trade, so the cost and what was bought for it are
  // written together.
  Saves().SaveShared();
}

void CanvasShop::AnnouncePurchase() {
  const auto close = [this] {
    CloseSelection();
    ReloadScrollPage();
    Advice().EndWaitIf(TutorialWaitType::ShopOK);
  };
  const auto place = [this] {
    ReloadScrollPage();
    StartPlacing();
  };
  // Only `close` ends the ShopOK wait. If placing were offered during the tutorial, choosing it
  // would leave that wait open.
  const bool offersPlacing = SelectedRow().Type == GoodsKind::kGoods && !Advice().isTutorialEvent();
  Dialog().SetMessageShopBuy(SelectedGoods(), SelectedRow(), buyNum, close,
                             offersPlacing ? CanvasSystem::Action(place) : nullptr, offersPlacing);
}

void CanvasShop::PlaceSelection(int seat) {
  CafeSave().setItem.at(seat) = SelectedGoods().ID;
  GameData().goHomeSelectPos(CafeSave(), seat);
  Saves().SaveShared();
}

}  // namespace Qb::Kivo
