/*
 * Plays the shop screen by taps and drags in the running game: turning its pages, buying food,
 * feathers and goods, placing goods, and leaving the shop halfway through. Each test writes a
 * saved game first, because OpenShop launches the game anew and that save is what it finds. A
 * second OpenShop or EnterCafe in a test is therefore a restart, and what is checked after it has
 * come back from storage.
 */
#include "ShoppingTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Inspect.h"
#include "framework/locale/LocaleManager.h"
#include "screens/shop/CanvasShop.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

// A leading slash makes Choose tap a node; without one the target is taken as a text on the
// screen. kMore and kBuy have none, as they are looked up from the shop's own node.
constexpr char kPrevious[] = "/CanvasShop/PanelWindow/PanelLR/ButtonL";
constexpr char kNext[] = "/CanvasShop/PanelWindow/PanelLR/ButtonR";
constexpr char kMore[] = "PanelSelWindow/ImageWindow/ImageSelectNum/PanelLR/ButtonR";
constexpr char kBuy[] = "PanelSelWindow/ImageWindow/PanelOK/ButtonOK";

class ShopTest : public fixture::ShoppingTest {
 protected:
  void OpenShop() {
    EnterCafe();
    Choose({"/CanvasMain/PanelTop/ButtonShop"});
  }

  static CanvasShop& Shop() { return *Screens().GetCanvas<CanvasShop>(eCanvasType::Shop); }
  static bool ShowsGrid() { return Shop().GetCanvasState<CanvasShop::State>() == CanvasShop::State::TopIdle; }
  static Vec2 Where(std::string_view path) { return TapPoint(Shop().GetNode().At(path)).value(); }

  // A press of 0.1 seconds brings a newly opened window's amount to 2; a longer one keeps raising
  // it until a limit stops it.
  void HoldMore(double seconds) {
    const Vec2 arrow = Where(kMore);
    Press(arrow);
    Wait(seconds);
    Release(arrow);
    Step(2);
  }
};

TEST_F(ShopTest, TurnsPagesByArrowAndSwipeWithoutOpeningACell) {
  support::SavedGame().Write();
  OpenShop();
  EXPECT_TRUE(Sees("1/11"));
  // Going back from the first page wraps round to the last, which fills just two of its cells.
  Choose({kPrevious});
  EXPECT_TRUE(Sees("11/11"));
  const auto& cells = Shop().scScrollPage.goItemObjArray[ScrollPageSupport::kCurrentPanel];
  EXPECT_EQ(std::ranges::count_if(cells, &Node::IsActive), 2);

  Wait(1);
  // A long drag to the left turns to the next page, here from index 10 round to 0.
  Drag({950, 1400}, {100, 1400}, 40);
  Wait(1);
  EXPECT_EQ(Shop().GetScrollPage(), 0);
  // The cell travels with the finger, so it is still under it at the release.
  Drag({800, 1400}, {650, 1400}, 60);
  Wait(1);
  EXPECT_EQ(Shop().GetScrollPage(), 0);
  EXPECT_TRUE(ShowsGrid());
}

TEST_F(ShopTest, SellsAsMuchFoodAsTheFeathersCoverAndSavesIt) {
  support::SavedGame().SetPoints(100, 0).Write();
  OpenShop();
  Choose({"Vegetables sticks"});
  HoldMore(0.1);
  EXPECT_EQ(Shop().buyNum, 2);
  // At 30 feathers each, 100 cover three (90) but not four (120), so holding on stops at 3.
  HoldMore(2);
  EXPECT_EQ(Shop().buyNum, 3);
  EXPECT_TRUE(Sees("90"));
  Choose({"Buy", "No"});
  EXPECT_EQ(Feathers(), 100);
  Choose({"Buy", "Yes"});
  EXPECT_FALSE(Sees("Place it"));

  // The restart shows that the purchase was saved: three in stock and 100 - 90 = 10 feathers, too
  // few for one more.
  OpenShop();
  Choose({"Vegetables sticks"});
  EXPECT_TRUE(Sees("x3"));
  Choose({"Buy"});
  EXPECT_TRUE(Sees("Not enough feathers."));
  EXPECT_EQ(Feathers(), 10);
}

TEST_F(ShopTest, StopsAtWhatCanBeOwned) {
  support::SavedGame save;
  // The feathers would cover far more than three, so here the stock sets the limit: 96 + 3 = 99.
  // The rainbow feathers start 10 short of 999,999 for the same check further down.
  save.SetPoints(50'000, 999'989).Shared().AddGohan(1, 96);
  save.Write();
  OpenShop();
  Choose({"Vegetables sticks"});
  HoldMore(2);
  Choose({"Buy", "Yes", "OK", "Vegetables sticks"});
  EXPECT_TRUE(Sees("x99"));
  EXPECT_EQ(Feathers(), 50'000 - 3 * 30);
  EXPECT_FALSE(Shop().GetNode().At<Button>(kBuy).IsInteractable());

  GoBack();
  Choose({kNext, "Rainbow feather"});
  HoldMore(2);
  Choose({"Buy", "Yes", "OK"});
  EXPECT_EQ(RainbowFeathers(), 999'999);
  EXPECT_TRUE(Sees("SOLD OUT"));
}

TEST_F(ShopTest, ExchangesRainbowFeathersForFeathers) {
  support::SavedGame().SetPoints(0, 25).Write();
  OpenShop();
  Choose({kNext, "Feather"});
  // The short hold makes it two, at 10 rainbow feathers each: 25 - 20 = 5. Each brings 500
  // feathers, hence the 1,000.
  HoldMore(0.1);
  Choose({"Buy", "Yes", "OK"});
  Wait(1);
  EXPECT_EQ(RainbowFeathers(), 5);
  EXPECT_TRUE(Sees("1,000"));
}

// The question and the button write a price as its tile does, in either language.
TEST_F(ShopTest, APriceReadsAsItsTileWritesIt) {
  constexpr char kPrice[] = "PanelSelWindow/ImageWindow/PanelOK/ButtonOK/ImagePrice/TextNum";
  support::SavedGame().SetPoints(3000, 0).Write();
  const struct {
    eLocaleLanguage language;
    const char *cushion, *buy, *question;
  } cases[] = {{eLocaleLanguage::EN, "Donut cushion", "Buy", "for\n2,600 feathers?"},
               {eLocaleLanguage::JP, "ドーナツクッション", "買う", "を\n羽2,600枚で\n購入しますか？"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.buy);
    OpenShop();
    // The language is switched only when the launch came up in the other one, and the shop is then
    // opened afresh.
    if (LocaleManager::EffectiveLanguage() != test.language) {
      LocaleManager::Instance()->SetLocaleLanguage(test.language, true, true);
      OpenShop();
    }
    // The cushion is looked for before each tap on the arrow, and eleven taps at most go once
    // round the pages.
    for (int page = 0; page < 11 && !Sees(test.cushion); ++page) Choose({kNext});
    Choose({test.cushion});
    EXPECT_EQ(Shop().GetNode().At<Label>(kPrice).Text(), "2,600");
    // The question is left unanswered, so nothing is paid and the second language starts with the
    // same 3,000 feathers.
    Choose({test.buy});
    EXPECT_TRUE(Sees(test.question));
  }
}

TEST_F(ShopTest, PutsABoughtGoodsOnASeatAndNowhereElse) {
  constexpr int kSeat = 5;
  support::SavedGame().Seat(kSeat, /*goods*/ 0, /*bird*/ 0).Write();
  OpenShop();
  Choose({kNext, kNext, "Pink cushion", "Buy", "Yes", "Place it"});
  const auto before = CafeSave().setItem;
  // While the cushion waits to be placed, a tap on the food or the sparrow must leave every seat
  // as it was.
  TapSlot(CafeData::kFoodSlot);
  TapSlot(CafeData::kSparrowSlot);
  EXPECT_EQ(CafeSave().setItem, before);

  TapSlot(kSeat);
  // The cover has to be seen closed first. WaitForCafe alone could return before the fade has
  // begun, while the screen still counts as faded in.
  ASSERT_TRUE(StepUntil([] { return ScreenFade().isFadeOut(); }));
  WaitForCafe();
  EXPECT_EQ(Scene().goodsList[kSeat].ID, 1);
  // The shop comes back by itself between 0.5 and 0.8 seconds after the café does, on the page it
  // was left at.
  Wait(0.5);
  EXPECT_FALSE(ShowsGrid());
  Wait(0.3);
  EXPECT_TRUE(ShowsGrid());
  EXPECT_TRUE(Sees("3/11"));

  EnterCafe();
  EXPECT_EQ(Feathers(), 620 - 150);
  EXPECT_EQ(CafeSave().setItem[kSeat], 1);
  EXPECT_EQ(CafeSave().OreiDataGetEnableCount(), 1);
}

TEST_F(ShopTest, GivesWayToAWorkingCafeAfterATripToTheBackground) {
  support::SavedGame().Write();
  OpenShop();
  Choose({kNext, kNext, "Pink cushion", "Buy", "Yes", "Place it"});
  // The trip begins while the cushion is still waiting for a seat.
  Away(60);
  WaitForCafe();
  EXPECT_FALSE(IsOpen(eCanvasType::Shop));
  EXPECT_TRUE(CafeController::Instance()->trRootCharacter->IsActive());

  Choose({"/CanvasMain/PanelTop/ButtonShop"});
  EXPECT_TRUE(Sees("1/11"));
  Wait(2);
  const int food = CafeSave().GetFoodUseCount();
  // Two hours are 7,200 seconds, or 24 bites at 300 seconds each.
  Away(2 * 3600);
  WaitForCafe();
  EXPECT_EQ(CafeSave().GetFoodUseCount(), food - 24);  // a bite every five minutes
  EXPECT_FALSE(IsOpen(eCanvasType::Shop));
  EXPECT_TRUE(Cafe().cameraCafeMain->IsRunning());
}

TEST_F(ShopTest, KeepsTheTutorialsPageWhenTheArrowIsPressedAsItsWaitEnds) {
  support::SavedGame().Write();
  OpenShop();
  CanvasAdvice& advice = *Screens().GetCanvasAdvice();
  advice.StartTutorial();
  advice.SetTutorialWaitingType(static_cast<int>(TutorialWaitType::ShopRight));
  // While the tutorial waits for the right arrow, the left one must not turn the page.
  Choose({kPrevious});
  EXPECT_EQ(Shop().GetScrollPage(), 0);

  const Vec2 arrow = Where("PanelWindow/PanelLR/ButtonR");
  Tap(arrow);
  // A second press goes down before the scroll is reset and comes up after it. Only the first tap
  // may turn the page, so the index ends at 1 and not at 2.
  Press(arrow);
  Shop().scScrollPage.AutoScrollReset();
  Release(arrow);
  EXPECT_FALSE(advice.IsWaitingFor(TutorialWaitType::ShopRight));
  EXPECT_EQ(Shop().GetScrollPage(), 1);
}

}  // namespace
}  // namespace Qb::Kivo
