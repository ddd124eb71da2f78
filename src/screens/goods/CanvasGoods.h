// The goods screen lists what the player owns. From it goods are put on the café's
// seats or taken away, one by one or all at once, the food is changed and the bird
// whistle is blown.
#pragma once

#include <string>
#include <vector>

#include "screens/goods/CanvasGoodsBase.h"

namespace Qb::Kivo {

class CanvasGoods : public CanvasGoodsBase {
 public:
  // The labels "Image (n)" of the selection window's OK button.
  enum OkLabel { kUseLabel = 0, kTakeAwayLabel = 1, kPlaceLabel = 2, kOkLabelCount };

  // Opens the screen on the page that holds this goods.
  void OpenItemPage(int itemId);

  CanvasPanelList canvasPanelItemUse;
  std::vector<const GoodsData*> goodsSortedList;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

  void TopProc() override;
  void SubProc() override;
  void SetGoodsSel(int itemIndex) override;
  void GoodsYesSelect() override;
  void PlaceSelection(int seat) override { GoodsSave(seat); }
  void FilterPlacing(int& back, int& seat) override;
  void SubCafeReloadProc() override;

 private:
  const GoodsData& Selected() const { return *goodsSortedList.at(selectItemIndex); }

  void InitScrollPage();
  void CreateGoodsSortedList();
  void SetScrollPage();
  void FillCell(Node& cell, int index) const;
  bool TutorialTakesFrame(const GridInput& input);

  void PlaceOrTakeAway();
  // A goods goes on the seat, or off it when it stands there; of an item one is used up.
  void GoodsSave(int posIndex);

  void SetItemUse();
  void SubItemUseProc();
  Routine UseItemRoutine(int placeValue, std::string seName);

  void CallAutoGoodsSet();
  void SubCafeAutoSetProc();
};

}  // namespace Qb::Kivo
