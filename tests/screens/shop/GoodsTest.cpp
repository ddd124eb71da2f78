/*
 * Uses the goods screen as a player would: placing and taking away goods, changing the food,
 * blowing the whistle and having the seats arranged. Each test writes a save with the seats and
 * stock it needs, enters the café and picks items by name. It then compares three things: what the
 * screen shows, what the café scene holds and what the save says.
 */
#include "ShoppingTest.h"
#include "screens/goods/CanvasGoods.h"

namespace Qb::Kivo {
namespace {

constexpr int kNone = KivoCafeSaveData::kNone;

class GoodsTest : public fixture::ShoppingTest {
 protected:
  void OpenGoods() {
    EnterCafe();
    OpenFromMenu("Goods");
  }

  static CanvasGoods& Goods() { return *Screens().GetCanvas<CanvasGoods>(eCanvasType::Goods); }
  // The grid is back in its idle state, so tests wait for this before choosing the next item.
  static bool ShowsGrid() { return Goods().GetCanvasState<CanvasGoods::State>() == CanvasGoods::State::TopIdle; }
};

TEST_F(GoodsTest, OpensFromTheCafeOnThePageOfTheTappedGoods) {
  support::SavedGame().MakeRich().Seat(3, /*goods*/ 1).Write();
  EnterCafe();
  TapSlot(3);
  Wait(0.3);
  // After five foods, two items and the straw cushion.
  EXPECT_TRUE(Sees("3/11"));
  EXPECT_TRUE(Sees("Pink cushion"));
  // The screen was opened from a seat, so back must lead to the café and not to the menu.
  GoBack();
  EXPECT_FALSE(IsOpen(eCanvasType::Goods));
  EXPECT_FALSE(IsOpen(eCanvasType::Menu));
}

TEST_F(GoodsTest, AsksBeforeTakingAGoodsFromUnderABirdAndPlacesItAgain) {
  // Seat 3 has the straw cushion with a bird on it, seat 5 the pink cushion without one.
  support::SavedGame().Seat(3, /*goods*/ 0, /*bird*/ 0).Seat(5, /*goods*/ 1).Write();
  OpenGoods();
  Choose({"Straw cushion", "Take away", "No"});
  EXPECT_TRUE(ShowsGrid());
  EXPECT_EQ(CafeSave().setItem[3], 0);

  Choose({"Straw cushion", "Take away", "Yes"});
  ASSERT_TRUE(StepUntil(ShowsGrid));
  EXPECT_EQ(Scene().goodsList[3].ID, kNone);
  // Taking the cushion from under the bird leaves one enabled entry behind.
  EXPECT_EQ(CafeSave().OreiDataGetEnableCount(), 1);

  Choose({"Straw cushion", "Place"});
  // Going back while a seat is being chosen must return to the grid.
  GoBack();
  EXPECT_TRUE(ShowsGrid());
  Choose({"Straw cushion", "Place"});
  // Seat 5 is taken, so the straw cushion replaces the pink one, which must end up unused but
  // still owned.
  TapSlot(5);
  ASSERT_TRUE(StepUntil(ShowsGrid));
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());

  EnterCafe();
  EXPECT_EQ(CafeSave().setItem[5], 0);
  EXPECT_FALSE(GameData().isItemUsing(1));
  EXPECT_EQ(OtherSave().GetGoodsHave(1), 1);
}

TEST_F(GoodsTest, ChangesTheFoodAndLocksOneThatHasRunOut) {
  support::SavedGame save;
  // There is a single portion, so using it leaves x0 and the entry must lock.
  save.Shared().AddGohan(2, 1);
  save.Write();
  OpenGoods();
  Choose({"Nuts Cookies", "Use", "Yes"});
  ASSERT_TRUE(StepUntil(ShowsGrid));
  EXPECT_EQ(CafeSave().GetFoodID(), 2);
  EXPECT_TRUE(Sees("x0"));
  Tap({800, 1400});
  Wait(0.3);
  EXPECT_TRUE(ShowsGrid());
}

TEST_F(GoodsTest, TheWhistleIsUsedUpOnlyWhenABirdComes) {
  support::SavedGame save;
  save.Shared().AddItem(kWhistleItemID, 2);
  save.Shared().AddGoods(0, 1);
  save.Write();
  OpenGoods();
  Choose({"Whistle", "Use", "Yes"});
  EXPECT_TRUE(Hears(SeNames::se12_kivofue));
  ASSERT_TRUE(StepUntil([] { return IsOpen(eCanvasType::System); }));
  EXPECT_FALSE(Hears(SeNames::se12_kivofue));
  Choose({"OK"});
  EXPECT_TRUE(ShowsGrid());
  // No goods are placed yet, so no bird can come, and both whistles must still be there.
  EXPECT_EQ(OtherSave().GetItemHave(kWhistleItemID), 2);

  // With a cushion on seat 3 a bird has somewhere to go, and this time one of the two whistles is
  // spent.
  Choose({"Straw cushion", "Place"});
  TapSlot(3);
  Choose({"Whistle", "Use", "Yes"});
  ASSERT_TRUE(StepUntil([] { return IsOpen(eCanvasType::System); }));
  Wait(0.3);
  // Checked with an assertion because the next line uses the visiting bird's number.
  ASSERT_TRUE(GameData().isUsingItemChara(CafeSave(), 3));
  EXPECT_TRUE(Sees(OtherSave().GetGuestUName(GameData().usingCharaNumber)));
  Choose({"OK"});
  EXPECT_TRUE(Sees("x1"));
}

TEST_F(GoodsTest, ArrangesTheSeatsAndEndsOnTheCafe) {
  support::SavedGame().Seat(6, /*goods*/ 0, /*bird*/ 0).Seat(7, /*goods*/ 1).Write();
  OpenGoods();
  Wait(2);
  Choose({"Arrange for me", "Yes"});
  ASSERT_TRUE(StepUntil([] { return !IsOpen(eCanvasType::Goods); }));
  // Goods 0 and 1 move from seats 6 and 7 to the first two seats, and the others stay empty.
  const std::array expected{0, 1, kNone, kNone, kNone};
  for (int i = 0; i < kSeatCount; ++i) EXPECT_EQ(Scene().goodsList[kFirstSeat + i].ID, expected[i]);
  // The bird on seat 6 lost its place in the move and must leave its one entry behind.
  EXPECT_EQ(CafeSave().OreiDataGetEnableCount(), 1);
  EXPECT_TRUE(Cafe().cameraCafeMain->IsRunning());
  OpenFromMenu("Goods");
  EXPECT_TRUE(Sees("Pink cushion"));
}

}  // namespace
}  // namespace Qb::Kivo
