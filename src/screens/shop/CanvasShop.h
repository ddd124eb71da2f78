// The shop sells food, the whistle and goods, and exchanges one kind of feather for
// the other. A goods that has just been bought can be put on a seat at once.
#pragma once

#include <array>
#include <vector>

#include "data/goods/ShopData.h"
#include "screens/base/PointCounters.h"
#include "screens/goods/CanvasGoodsBase.h"

namespace engine {
class Button;
}

namespace Qb::Kivo {

class LongPressButton;

class CanvasShop : public CanvasGoodsBase {
 public:
  // The values of the quantity arrows in LR_L2.
  enum Arrow { kFewer = 0, kMore = 1 };

  static const GoodsData& GetGoodsDataFromShopSortedList(const ShopData& row);

  void SetBG(bool enable) { RefreshFadeScreen(enable); }
  void ReloadScrollPage() { SetScrollPage(true); }

  std::vector<const ShopData*> shopSortedList;
  int buyNum = 1;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdatePanelProc(float seconds) override;

  void TopProc() override;
  void SubProc() override;
  void SetGoodsSel(int itemIndex) override;
  void GoodsYesSelect() override;
  void PlaceSelection(int seat) override;

 private:
  const ShopData& SelectedRow() const { return *shopSortedList.at(selectItemIndex); }
  const GoodsData& SelectedGoods() const { return GetGoodsDataFromShopSortedList(SelectedRow()); }
  static bool IsSoldOut(const GoodsData& goods);
  // What one step of the quantity costs.
  static int StepCost(const ShopData& row);

  void InitScrollPage();
  void CreateGoodsSortedList();
  void SetScrollPage(bool keepPage);
  void FillCell(Node& cell, int index) const;
  void ShowPrice(Node& holder, const ShopData& row) const;
  void RefreshShopPoint(bool fast) { pointCounters.RefreshPoint(*canvasPanelWindow.goCanvas, fast); }
  void FilterForTutorial(int& back, GridInput& input);
  void AwaitTutorialPage(GridInput& input);

  void UpdateBuyLR(int step);
  void RefreshBuyLR();
  void RefreshBuyText();
  bool CanBuyOneMore() const;

  void GoodsSave();
  void Pay(int price);
  void AnnouncePurchase();

  PointCounters pointCounters;
  std::array<Button*, 2> buttonBuyNumLR{};
  std::array<LongPressButton*, 2> longPressButtonBuyNumLR{};
  Label* textBuyNum = nullptr;
  Label* textPriceNum = nullptr;
};

}  // namespace Qb::Kivo
