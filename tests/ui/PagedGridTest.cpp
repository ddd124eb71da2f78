/*
 * Checks a grid of four slots per page under simulated touches. The fixture binds page, counter
 * and arrows with InitPage, and GridScreen calls the flick checker and the grid in a fixed order
 * on each update. Tests fill the grid through Show, then call it directly or drag and let
 * GridScreen react. Two tests disable GridScreen, to leave a press unsampled or to make the grid's
 * calls by hand.
 */
#include "engine/widgets/Inspect.h"
#include "support/WidgetTest.h"
#include "ui/buttons/ButtonEtcAnimation.h"
#include "ui/input/FlickChecker.h"
#include "ui/input/MultiTouchManager.h"
#include "ui/scroll/ScrollPageSupport.h"

namespace Qb::Kivo {
namespace {

using support::IsAt;

// Cells of 400 in a page of 800 give two by two slots. With the page centred at (540, 960), slot 0
// rests at (340, 1160) and slot 3 at (740, 760).
Node& BuildPage(Node& parent) {
  Node& page = AddGrid(parent, "PanelPage", place::Size(800, 800), {.cell = {400, 400}});
  for (int slot = 0; slot < 4; ++slot) {
    Node& item = AddButton(page, fmt::format("Button ({})", slot), place::Size(0, 0)).GetNode();
    item.Add<ButtonEtcAnimation>(Latch{eButtonUniqueType::Etc_L2});
    AddLabel(item, "Text", place::Fill());
  }
  return page;
}

// Steps the grid as a screen does.
class GridScreen : public Component {
 public:
  void OnUpdate() override {
    flicks.CheckProc(false);
    int lr = flicks.flickState == FlickChecker::RIGHT ? 0 : flicks.flickState == FlickChecker::LEFT ? 1 : -1;
    // A swipe reported here replaces the direction of the flick, so a gesture that both recognise
    // in one frame turns one page, not two.
    if (const int swiped = grid.AutoScrollProc(); swiped >= 0) lr = swiped;
    clickCancelled = grid.IsClickCancel();
    if (lr >= 0) grid.CallLRButtonAction(lr, 1);
    grid.AutoScrollMoveProc(false);
  }

  ScrollPageSupport grid;
  FlickChecker flicks;
  bool clickCancelled = false;
};

class PagedGridTest : public support::WidgetTest {
 protected:
  PagedGridTest() {
    Top().AddChild("Managers").Add<MultiTouchManager>();
    grid.InitPage(canvas, page, 4, &counter, &arrows, canvas.Size(), true);
  }
  void Show(int count, bool reload = false) {
    grid.SetPage(
        count, [](Node& slot, int item) { slot.At<Label>("Text").SetText(std::to_string(item)); }, reload);
  }
  std::string Shown() {
    Wait(1);
    std::string texts;
    for (const VisibleText& text : VisibleTexts()) texts += text.text + " ";
    return texts;
  }

  Node& page = AddCopyable(canvas, BuildPage);
  Label& counter = AddLabel(canvas, "TextPage", place::Bottom({200, 60}));
  Node& arrows = AddBox(canvas, "PanelLR");
  GridScreen& screen = canvas.Add<GridScreen>();
  ScrollPageSupport& grid = screen.grid;
};

TEST_F(PagedGridTest, PagesWrapAndShortOnesHideSlots) {
  Show(13);
  grid.CallLRButtonAction(0);
  EXPECT_EQ(Shown(), "12 4/4 ");
  EXPECT_EQ(page.At<ButtonEtcAnimation>("Button (0)").SelectIndex, 12);
  grid.CallLRButtonAction(1);
  EXPECT_EQ(Shown(), "0 1 2 3 1/4 ");
  grid.ChangePage(2);
  grid.ChangePage(4);
  Show(10, true);
  EXPECT_EQ(Shown(), "8 9 3/3 ");
  // With no items the setter still runs once, with item -1, so a callback has to accept that
  // number.
  Show(0, true);
  EXPECT_EQ(Shown(), "-1 1/1 ");
  EXPECT_FALSE(arrows.IsActive());
}

TEST_F(PagedGridTest, ASwipeTurnsOnePageIfItIsQuickOrGoesHalfway) {
  struct Case {
    float distance;
    int frames;
    int page;
  };
  // At 70 frames only the distance counts: 529 is short of half the 1080 pixel width and 551 is
  // past it. At 8 frames 400 is enough, and 800 still turns just one page.
  for (const Case& c : {Case{-400, 8, 1}, {-800, 8, 1}, {-529, 70, 0}, {-551, 70, 1}, {551, 70, 3}}) {
    Show(13);
    const Vec2 from(c.distance < 0 ? 1000 : 80, 960);
    Drag(from, from + Vec2(c.distance, 0), c.frames);
    Wait(1);
    EXPECT_EQ(grid.GetNowPageNum(), c.page) << c.distance;
    EXPECT_TRUE(grid.IsAutoScrollMoved());
    EXPECT_THAT(ScreenPosition(page), IsAt(540, 960));
  }
}

TEST_F(PagedGridTest, FiveMillimetresCancelATapButNotTheNextVisits) {
  Show(13);
  Drag(kCentre, kCentre + Vec2(79, 0));
  EXPECT_FALSE(screen.clickCancelled);
  Drag(kCentre, kCentre + Vec2(0, 81));
  EXPECT_TRUE(screen.clickCancelled);
  Show(4);
  Tap(kCentre);
  EXPECT_FALSE(screen.clickCancelled);
}

TEST_F(PagedGridTest, APressThatWasNotSampledIsNoSwipe) {
  Show(13);
  Tap({1000, 960});
  screen.SetEnabled(false);
  // The grid does not see this press begin. Measured from the earlier tap at x 1000, the finger
  // would seem to have swiped 950 pixels to the left.
  Press({50, 960});
  screen.SetEnabled(true);
  Step();
  EXPECT_EQ(grid.autoScrollMoveX, 0);
  Release({50, 960});
  EXPECT_EQ(grid.GetNowPageNum(), 0);
}

TEST_F(PagedGridTest, ADraggedItemFollowsTheFingerAndTheOthersSlideIntoPlace) {
  Show(13);
  screen.SetEnabled(false);
  Press({1000, 700});
  EXPECT_EQ(grid.AutoScrollLRMoveProc(), 1);
  Move({700, 700});
  grid.MoveItemSelectAll(0, 3);
  grid.MoveItemSyncAll(3, false);
  Node &first = page.At("Button (0)"), &dragged = page.At("Button (3)");
  EXPECT_THAT(ScreenPosition(first), IsAt(740, 1160));
  // One step covers half of the way home: from 740 towards 340 gives 540.
  grid.AutoScrollMoveProc(false);
  EXPECT_THAT(ScreenPosition(first), IsAt(540, 1160));
  EXPECT_THAT(ScreenPosition(dragged), IsAt(700, 700));
  EXPECT_NE(EventSystem::Raycast({700, 700}), &dragged);

  grid.MoveItemSyncAll(3, true);
  grid.AutoScrollReset();
  EXPECT_THAT(ScreenPosition(dragged), IsAt(740, 760));
}

}  // namespace
}  // namespace Qb::Kivo
