// Putting a food into the dish, or renewing the one that is there.
#include "game/cafe/CafeController.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {
namespace {

constexpr float kFullPercent = 100;
constexpr float kFreeRenewalPercent = 99;
constexpr float kAnotherFood = -1;  // in place of the gauge
constexpr int kBrowseBack = 0;

// The nearest food in that direction that the player has ever had.
int NeighbourFood(int gohanID, int direction) {
  const int count = DataSet::GetGohanCount();
  const int stride = direction == kBrowseBack ? count - 1 : 1;
  for (int step = 1; step <= count; ++step) {
    const int id = (gohanID + step * stride) % count;
    if (CanvasMain::IsGohanChangeGoods(DataSet::Gohan[id])) return id;
  }
  return gohanID;
}

// How much of that food is left in the dish, in percent.
float GaugeOf(int gohanID) { return CafeSave().GetFoodID() == gohanID ? CafeSave().GetFoodPercent() : kAnotherFood; }

// Takes the new food from the stock, and puts an untouched dish back into it.
void TradeStock(const GoodsData& food) {
  const int current = CafeSave().GetFoodID();
  const bool isFull = CafeSave().GetFoodPercent() >= kFullPercent;
  if (isFull && current == food.ID) return;
  if (GaugeOf(food.ID) < kFreeRenewalPercent) OtherSave().AddGohanItemGoods(food.Type, food.ID, -1);
  if (isFull && current > kStapleGohanID) OtherSave().AddGohanItemGoods(GoodsKind::kGohan, current, 1);
}

}  // namespace

bool CanvasMain::IsGohanChangeGoods(const GoodsData& gd) {
  return gd.Type >= 0 && OtherSave().IsGohanItemGoodsGetFlagEnable(gd.Type, gd.ID);
}

void CanvasMain::SetMessageSelectGohanChange(int gohanID, Action endAction) {
  if (CafeSave().GetFoodID() < 0) return ChangeFood(gohanID, endAction);

  std::function<void(int)> browse;
  if (std::count_if(DataSet::Gohan.begin(), DataSet::Gohan.end(), IsGohanChangeGoods) > 1) {
    browse = [=, this](int direction) { SetMessageSelectGohanChange(NeighbourFood(gohanID, direction), endAction); };
  }
  const auto change = [=, this] { ChangeFood(gohanID, endAction); };
  Dialog().SetMessageSelectGohanChange(DataSet::Gohan[gohanID], GaugeOf(gohanID), {}, change, browse);
}

void CanvasMain::ChangeFood(int gohanID, const Action& endAction) {
  if (const GoodsData& food = DataSet::Gohan[gohanID]; gohanID != kStapleGohanID) {
    if (OtherSave().GetGohanItemGoodsHave(food.Type, food.ID) <= 0) return Dialog().SetMessageTextNoGohan(food);
    TradeStock(food);
  }
  CafeSave().SetNewFood(gohanID);
  CafeController& stage = *CafeController::Instance();
  stage.RefreshGohan(&CafeSave(), *stage.GetNowCafeData());
  Saves().SaveShared();
  if (endAction) endAction();
}

}  // namespace Qb::Kivo
