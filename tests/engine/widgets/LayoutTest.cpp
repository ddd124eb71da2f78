/*
 * Compares the sizes and positions of nested layouts with sums of padding, spacing and children. A
 * changed text, a hidden child or an added box must show in the sizes without a Step, while a
 * destroyed child and a new scaler get one first. ScreenPosition gives the middle of a node in
 * pixels, counted from the bottom left.
 */
#include "support/WidgetTest.h"

namespace engine {
namespace {

using support::IsAt;
using LayoutTest = support::WidgetTest;

TEST_F(LayoutTest, TheCanvasFillsItsCamerasView) {
  EXPECT_THAT(canvas.Size(), IsAt(1080, 1920));
  EXPECT_FLOAT_EQ(canvas.LocalScale().x, 0.01f);
  Node& corner = AddBox(canvas, "Corner", place::TopRight({100, 100}, {-30, -30}));
  // The middle lies 30 + 50 in from both edges. WorldPosition is the pivot, here the top right
  // corner of the box, so it is only 30 in.
  EXPECT_THAT(ScreenPosition(corner), IsAt(1000, 1840));
  EXPECT_THAT(Vec2(camera.WorldToScreen(corner.WorldPosition())), IsAt(1050, 1890));

  canvas.Add<CanvasScaler>().referenceSize = {540, 960};
  Step();
  EXPECT_THAT(canvas.Size(), IsAt(540, 960));
  // Half as many units on the same screen make two pixels per unit, so the inset doubles to 160:
  // 1080 - 160 = 920.
  EXPECT_THAT(ScreenPosition(corner), IsAt(920, 1760));
}

TEST_F(LayoutTest, NestedLayoutsFollowTheirTextAtOnce) {
  Node& window =
      AddColumn(canvas, "Window", place::Top({600, 0}), {.spacing = 10, .padding = 20, .stretch = true}, Axes::Height);
  Label& text = AddLabel(window, "Text", place::Size(0, 0), "One line", {}, Axes::Height);
  Node& row = AddRow(window, "Row", place::Size(0, 0), {.spacing = 20}, Axes::Height);
  Node& fixed = AddBox(row, "Fixed", place::Size(100, 80));
  Node& growing = Grow(AddBox(row, "Growing", place::Size(0, 50)));
  IgnoreLayout(AddBox(window, "Badge", place::Size(999, 999)));
  const float line = text.PreferredHeight();
  // The height is 20 + line + 10 + 80 + 20, with the row as high as its tallest child and the
  // badge left out. Growing gets the rest of the width: 600 - 40 - 100 - 20 = 440.
  EXPECT_THAT(window.Size(), IsAt(600, line + 130));
  EXPECT_THAT(growing.Size(), IsAt(440, 50));

  text.SetText("A sentence that is long enough to be wrapped");
  EXPECT_THAT(window.Size(), IsAt(600, 2 * line + 130));
  EXPECT_THAT(ScreenPosition(fixed), IsAt(310, 1920 - 2 * line - 70));

  // A hidden child gives up its width and the spacing beside it, and the row shrinks to a height
  // of 50.
  fixed.SetActive(false);
  EXPECT_THAT(growing.Size(), IsAt(560, 50));
  EXPECT_THAT(window.Size(), IsAt(600, 2 * line + 100));
}

TEST_F(LayoutTest, ContradictoryRulesStillSettle) {
  Node& column = AddColumn(canvas, "Column", place::Size(500, 0), {.padding = 5, .stretch = true}, Axes::Both);
  Label& text = AddLabel(column, "Text", place::Fill(), "Snug", {}, Axes::Both);
  // The column takes its size from the text while the text is told to fill the column. The text's
  // preferred size must win, plus 5 of padding on each side.
  Grow(text.GetNode());
  EXPECT_THAT(column.Size(), IsAt(text.PreferredWidth() + 10, text.PreferredHeight() + 10));
}

TEST_F(LayoutTest, AGridClosesUpAndFitsItsLines) {
  Node& grid = AddGrid(canvas, "Grid", place::TopLeft({340, 0}), {.cell = {100, 50}, .spacing = {10, 5}, .padding = 10},
                       Axes::Height);
  for (int i = 0; i < 4; ++i) AddBox(grid, "Cell");
  // Three cells fill the width exactly, 3 x 100 + 2 x 10 + 20 = 340, so the fourth starts a second
  // line: 10 + 50 + 5 + 50 + 10 = 125.
  EXPECT_THAT(grid.Size(), IsAt(340, 125));
  EXPECT_THAT(ScreenPosition(grid.Child(3)), IsAt(60, 1920 - 90));
  grid.Child(0).Destroy();
  Step();
  EXPECT_THAT(grid.Size(), IsAt(340, 70));
  EXPECT_THAT(ScreenPosition(grid.Child(2)), IsAt(280, 1920 - 35));
}

TEST_F(LayoutTest, AHiddenLabelIsMeasuredAndFitted) {
  Node& panel = AddBox(canvas, "Panel");
  panel.SetActive(false);
  Label& text = AddLabel(panel, "Text", place::Size(0, 0), "あ", {}, Axes::Both);
  const float one = text.GetNode().Size().x;
  text.SetText("<color=orange>ああ</color>");
  EXPECT_GT(one, 0);
  EXPECT_NEAR(text.GetNode().Size().x, 2 * one, 1);
}

TEST_F(LayoutTest, AColumnThatHasNeverShownFollowsItsChildren) {
  Node& panel = AddBox(canvas, "Panel");
  panel.SetActive(false);
  Node& column = AddColumn(panel, "Column", place::Size(100, 0), {}, Axes::Height);
  EXPECT_THAT(column.Size(), IsAt(100, 0));
  AddBox(column, "Line", place::Size(100, 30));
  EXPECT_THAT(column.Size(), IsAt(100, 30));
}

TEST_F(LayoutTest, ATweenReturnsItsOffsetAndEndsOnItsLastPose) {
  using enum TweenTrack::Property;
  Node& bird = AddBox(canvas, "Bird", place::Center({10, 10}, {0, 100}));
  auto& player = bird.Add<TweenPlayer>();
  player.Define("Hop", {{{OffsetY, Eased({{0, 0}, {0.5f, 40}, {1, 0}})}, {Scale, Eased({{0, 0}, {1, 2}})}}});
  player.Play("Hop");
  Wait(0.5);
  EXPECT_THAT(bird.AnchoredPosition(), IsAt(0, 140));
  // Restarted at an offset of 40, the player must first take that offset back. Counted from 140,
  // the hop would end there and not at 100.
  player.Play("Hop");
  Wait(1.1);
  EXPECT_THAT(bird.AnchoredPosition(), IsAt(0, 100));
  EXPECT_EQ(bird.LocalScale().x, 2);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace engine
