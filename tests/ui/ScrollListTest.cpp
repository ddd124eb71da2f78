/*
 * Checks a scrolling list of rows 200 high through touch, wheel, scroll bar and game pad. Fill
 * rebuilds the list and gives row i the value 100 + i; the callback collects the values of picked
 * rows in picked, so a test can tell which row reacted and how often. Flick drags from the centre
 * of the screen, and Scrolled reads how far the content has moved up, with 0 at the top.
 */
#include "ui/scroll/ScrollList.h"

#include "support/WidgetTest.h"
#include "ui/input/QbGamePad.h"

namespace Qb::Kivo {
namespace {

using testing::ElementsAre;

Node& BuildRow(Node& parent) {
  Button& button = AddButton(parent, "Row", place::Size(600, 200));
  AddLabel(button.GetNode(), "Text", place::Fill());
  return button.GetNode().Add<ScrollRectPlusContentsCallBack>(button).GetNode();
}

// A view 1000 high in the middle of the screen; at the top its middle shows row 2.
class ScrollListTest : public support::WidgetTest {
 protected:
  // May be called again in one test: SupportInit has to drop the old rows first, or index 2 would
  // no longer be the row with value 102. The final Step lets the new rows take their places.
  void Fill(int rows) {
    list.SupportInit();
    list.resetTopScrollPos();
    list.callbacks = [this](int, const std::vector<int>& value) { picked.push_back(value.at(0)); };
    for (int i = 0; i < rows; ++i) list.AddContentsList(i, list.CreateContentsObject(), {100 + i});
    Step();
  }
  float Scrolled() const { return list.content->AnchoredPosition().y; }
  void Flick(float distance) { Drag(kCentre, kCentre + Vec2(0, distance), 5); }

  ScrollRectPlus& list = AddScrollList(canvas, "List", place::Size(700, 1000), BuildRow);
  std::vector<int> picked;
};

TEST_F(ScrollListTest, APressPicksItsRowOnceUnlessItMovesThirtyPixels) {
  for (int frames : {1, 5}) {
    for (const auto& [pixels, picks] : {std::pair(0.f, 1), {29.f, 1}, {30.f, 0}}) {
      Fill(20);
      Drag(kCentre, kCentre + Vec2(0, pixels), frames);
      // The exchange empties picked for the next case. The expected vector holds 102 as many times
      // as picks says, so none for 30 pixels.
      EXPECT_EQ(std::exchange(picked, {}), std::vector(picks, 102)) << pixels;
      EXPECT_FALSE(list.GetContentsList(2)->At<Button>().IsPressed());
    }
  }
}

TEST_F(ScrollListTest, AFlickedListCoastsOvershootsAndSpringsBack) {
  Fill(12);
  Flick(200);
  // 200 pixels in 5 frames are 40 a frame, or 2400 a second at 60 frames a second; the list lets
  // go at twice that speed.
  EXPECT_NEAR(list.velocity.y, 2 * 2400, 20);
  // Twelve rows are 2400 high, so the scroll ends at 2400 - 1000 = 1400, and 1450 is only reached
  // by overshooting.
  EXPECT_TRUE(StepUntil([&] { return Scrolled() > 1450; }, 2));
  const Image& handle = list.GetNode().At<Image>("Scrollbar Vertical/Sliding Area/Handle");
  EXPECT_GT(handle.Tint().a, 0.4f);
  Wait(2);
  EXPECT_NEAR(Scrolled(), 1400, 0.1f);
  EXPECT_EQ(handle.Tint().a, 0);
  EXPECT_NEAR(list.verticalScrollbar()->Value(), 0, 0.001f);

  const uint64_t revision = GetWorld().Revision();
  // A list at rest must stop writing to its nodes, or the world's revision would go on rising.
  Step(10);
  EXPECT_EQ(GetWorld().Revision(), revision);
}

TEST_F(ScrollListTest, QuickFlicksAddUpAndAReversalDropsThem) {
  Fill(200);
  // The true share would be 1000 / 40000 = 0.025; the handle does not shrink below 0.1.
  EXPECT_FLOAT_EQ(list.verticalScrollbar()->HandleSize(), 0.1f);
  Flick(200);
  const float first = list.velocity.y;
  Flick(200);
  EXPECT_GT(list.velocity.y, first * 1.3f);
  Flick(-200);
  EXPECT_NEAR(list.velocity.y, -first, 100);
}

TEST_F(ScrollListTest, ATapThatSlipsAsItLiftsDoesNotRepeatTheLastFlick) {
  Fill(200);
  Flick(200);
  Wait(5);
  Press(kCentre);
  Release(kCentre + Vec2(0, 1));
  EXPECT_NEAR(list.velocity.y, 0, 1);
  EXPECT_EQ(picked.size(), 1u);
}

TEST_F(ScrollListTest, TheWheelAndTheBarMoveItAndAShortClampedListStays) {
  Fill(10);
  Wheel(-2);
  // Two notches move 120 pixels, so one is worth 60, and a negative turn scrolls down.
  EXPECT_NEAR(Scrolled(), 120, 0.01f);
  list.verticalScrollbar()->SetValue(0.5f);
  EXPECT_NEAR(Scrolled(), 500, 0.01f);

  Fill(2);
  EXPECT_FALSE(list.verticalScrollbar()->GetNode().IsActive());
  list.movementType = ScrollRectPlus::MovementType::Clamped;
  Flick(200);
  Wait(0.5);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollListTest, AListClosedUnderTheFingerSpringsBackWithoutAClickOrAFlick) {
  Fill(20);
  Press(kCentre);
  Move(kCentre - Vec2(0, 20));
  // A frame that lasts no time: a speed taken as distance over time must not become infinite or
  // NaN.
  GetWorld().BeginFrame(0);
  GetWorld().LateUpdate();
  EXPECT_TRUE(std::isfinite(list.velocity.y));

  // Closing the list has to end the drag by itself. The finger moved only 20 pixels, under the
  // limit of thirty, so a press that survived the closing would pick a row on release.
  list.GetNode().SetActive(false);
  list.GetNode().SetActive(true);
  Release(kCentre - Vec2(0, 20));
  EXPECT_FALSE(list.isDrag);
  Wait(2);
  EXPECT_NEAR(Scrolled(), 0, 0.1f);
  EXPECT_TRUE(picked.empty());
}

TEST_F(ScrollListTest, TheFrameAndTheEmptyMessageOutliveTheRows) {
  Node& viewport = list.GetNode().At("Viewport");
  Node& frame = AddBox(viewport, "Frame");
  list.trSelectWindow = &frame;
  Node& plate = AddBox(AddBox(viewport, "PanelNone"), "ImageNoneBG", place::Size(0, 0));
  Label& message = AddLabel(plate, "TextNone", place::Fill());
  Fill(5);
  list.callbacks = nullptr;
  Tap(kCentre);
  EXPECT_EQ(frame.Parent(), list.GetContentsList(2));
  EXPECT_THAT(*list.GetNowContentsCallBackValue(), ElementsAre(102));
  EXPECT_FALSE(list.GetContentsList(-1) || list.GetContentsCallBackValue(5) || plate.IsActiveInTree());

  // The frame sits inside row 2 at this point, so the list has to take it out before the rows are
  // destroyed.
  Fill(0);
  list.SetNoneText("No photos yet");
  EXPECT_TRUE(plate.IsActiveInTree());
  EXPECT_THAT(plate.Size(), support::IsAt(message.PreferredWidth() + 160, message.PreferredHeight() + 53));
  EXPECT_FALSE(frame.IsActive());
}

TEST_F(ScrollListTest, AutomaticScrollingYieldsToTheFingerUntilItIsNearAgain) {
  list.AutoScrollEnable = true;
  list.inertia = false;
  Fill(10);
  Wait(1);
  EXPECT_NEAR(Scrolled(), 1000, 1);
  // 100 pixels from the end the list stays where the finger left it. The next drag brings it to 50
  // from the end, which is near enough for it to run to 1000 again.
  Flick(-100);
  Wait(1);
  EXPECT_NEAR(Scrolled(), 900, 1);
  Flick(50);
  Wait(1);
  EXPECT_NEAR(Scrolled(), 1000, 1);
}

TEST_F(ScrollListTest, ThePadMovesTheCursorIntoView) {
  Top().AddChild("Pad").Add<QbLib_GamePadManager>();
  list.defaultCursorCol = 0;
  Fill(10);
  list.SetFirstCursorSel();
  platform::PadEvent pad;
  pad.axes[static_cast<int>(PadAxis::CrossY)] = -1;
  Send(pad);
  EXPECT_TRUE(list.ProcHardKeySupport(false));
  // A fresh event also lets go of the direction, so only the button is down.
  pad = {.buttons = {true}};
  Send(pad);
  EXPECT_FALSE(list.ProcHardKeySupport(false));
  Wait(1);
  EXPECT_THAT(picked, ElementsAre(109));
  EXPECT_NEAR(Scrolled(), 1000, 1);
}

TEST_F(ScrollListTest, TheCursorCountsAShortLastLine) {
  Fill(5);
  using Cursor = ListCursorSupport;
  struct Case {
    void (Cursor::*move)();
    bool loop;
    int from, to;
  };
  // The moves fit lines of two: 0 1, 2 3, and 4 alone. Up from 1 wraps to the last line, which has
  // no second column, and so lands on 3. Down from 3 skips the short line when looping and gives
  // 1, but ends on 4 when not.
  for (const Case& c : {Case{&Cursor::PushLeft, true, 4, 4},
                        {&Cursor::PushLeft, true, 2, 3},
                        {&Cursor::PushUp, true, 0, 4},
                        {&Cursor::PushUp, true, 1, 3},
                        {&Cursor::PushUp, false, 1, 0},
                        {&Cursor::PushDown, true, 3, 1},
                        {&Cursor::PushDown, false, 3, 4},
                        {&Cursor::PushRight, true, 3, 2}}) {
    Cursor cursor = list.listCursor;
    cursor.loop = c.loop;
    cursor.sel = c.from;
    (cursor.*c.move)();
    EXPECT_EQ(cursor.sel, c.to) << c.from;
  }
}

}  // namespace
}  // namespace Qb::Kivo
