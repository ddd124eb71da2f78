// Two months of a player who looks in three times a day, in one run of the game.
#include <malloc.h>

#include <iostream>

#include "EnduranceTest.h"
#include "screens/shop/CanvasShop.h"

#ifdef __SANITIZE_ADDRESS__
// Runs sixty days of play in one process and checks that enough birds, gifts, cards and secrets
// turn up while memory stays level. Each day has three visits that collect the gifts and refill
// the food, and every other day adds a purchase that is then set out. The heap and the node tree
// are measured after each day, with the figure taken from the sanitizer when the build uses it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Qb::Kivo {
namespace {

using KivoState = KivoCafeSaveData::KivoState;

double HeapMegabytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes() / 1e6;
#else
  // Blocks that malloc maps on their own are not part of uordblks, so hblkhd is added to get
  // everything in use.
  return (mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6;
#endif
}

int CountNodes(const Node& node) {
  int count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

class LongLifeTest : public fixture::EnduranceTest {
 protected:
  void LookIn(double hoursLater) {
    Away(hoursLater * 3600);
    ASSERT_TRUE(ReachCafe());
    // Counted before the gifts are received, as the count is zero afterwards.
    gifts += CafeSave().OreiDataGetEnableCount();
    TryToOpen({"/CanvasMain/PanelTop/PanelButtons/ButtonHane", "Receive all"});
    ASSERT_TRUE(ReachCafe());
    ASSERT_EQ(CafeSave().OreiDataGetEnableCount(), 0);
    Feed();
  }

  void Feed() {
    TapSlot(CafeData::kFoodSlot);
    Wait(0.5);
    ASSERT_TRUE(TryToOpen({"Yes"})) << player->DescribeTexts();
    ASSERT_TRUE(CafeSave().IsFoodPercentMax());
  }

  // The first goods in the shop that the player lacks and can pay for.
  void GoShopping() {
    const auto wanted = std::ranges::find_if(DataSet::Shop, [](const ShopData& row) {
      return row.Type == GoodsKind::kGoods && OtherSave().GetGoodsHave(row.GoodsID) == 0 &&
             row.Price <= OtherSave().GetPoint(row.NijiFlag);
    });
    if (wanted == DataSet::Shop.end()) return;
    const std::string name = DataSet::GetGoodsName(CanvasShop::GetGoodsDataFromShopSortedList(*wanted));
    ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/ButtonShop"));
    // Turns at most 20 pages and stops once the name has been tapped. If it never shows up, the
    // purchase below fails and names the goods.
    for (int page = 0; page < 20 && !TryToOpen({name}); ++page) {
      TryToOpen({"/CanvasShop/PanelWindow/PanelLR/ButtonR"});
    }
    ASSERT_TRUE(TryToOpen({"Buy", "Yes"})) << name;
    ASSERT_EQ(OtherSave().GetGoodsHave(wanted->GoodsID), 1);
    ASSERT_TRUE(ReachCafe());
    ASSERT_TRUE(TryToOpen({kMenuButton, "Goods"}));
    ASSERT_TRUE(Play("tap \"Arrange for me\"\ntap \"Yes\"\nwait 1"));
    ASSERT_TRUE(ReachCafe());
  }

  static int Birds(const std::function<bool(const KivoState&)>& counts) {
    return static_cast<int>(std::ranges::count_if(CafeSave().kivoStateData, counts));
  }

  int gifts = 0;
};

TEST_F(LongLifeTest, BirdsGiftsCardsAndSecretsArriveAndMemoryStaysLevel) {
  constexpr int kDays = 60;
  seed = 1;  // cards and secrets are a matter of luck
  support::SavedGame().Seat(kFirstSeat, 0).Write();
  EnterCafe();
  std::vector<double> heap;
  std::vector<int> nodes;
  for (int day = 0; day < kDays; ++day) {
    SCOPED_TRACE(day);
    // The hours add up to 24, so visits fall at the same times each day. The macro is needed
    // because a failed ASSERT in LookIn would only leave LookIn.
    for (const double hours : {2, 2, 20}) ASSERT_NO_FATAL_FAILURE(LookIn(hours));
    if (day % 2 == 0) {
      ASSERT_NO_FATAL_FAILURE(GoShopping());
    }
    heap.push_back(HeapMegabytes());
    nodes.push_back(CountNodes(Top()));
  }

  const int met = Birds([](const KivoState& bird) { return bird.kitaCount > 0; });
  const int cards = Birds([](const KivoState& bird) { return bird.techoCollection >= 1; });
  const int secrets = Birds([](const KivoState& bird) { return bird.techoCollection >= 2; });
  std::cout << fmt::format(
      "{} birds, {} gifts, {} cards, {} birds with secrets; the heap went from {:.1f} to {:.1f} MB\n", met, gifts,
      cards, secrets, heap.front(), heap.back());
  EXPECT_GE(met, 10);
  EXPECT_GE(gifts, 300);
  EXPECT_GE(cards, 1);
  EXPECT_GE(secrets, 1);
  // New birds and goods still bring their pictures and stage objects.
  EXPECT_LT(heap.back() - heap[kDays / 2], 2);
  // Compares index 59 with index 30, so what the first half of the run loads once does not count
  // as growth.
  EXPECT_LT(nodes.back() - nodes[kDays / 2], 30);
}

}  // namespace
}  // namespace Qb::Kivo
