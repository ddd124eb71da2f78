/*
 * Checks small helpers that share nothing but the test engine: canvas fitting, anchors and pivots,
 * directions, containers, moving a pad cursor between buttons, and recorded motion. Most tests
 * call a helper directly and compare numbers; frames only matter for the safe area and the
 * recorder.
 */
#include <numbers>

#include "support/WidgetTest.h"
#include "ui/Util_Extension.h"
#include "ui/fitting/CanvasScalerCustom.h"
#include "ui/fitting/SetCanvasBounds.h"
#include "ui/tools/AnimationCurveRecoder.h"
#include "ui/tools/EditingData.h"
#include "ui/tools/NearPointSearchScript.h"

namespace Qb::Kivo {
namespace {

using namespace Util_Extension;
using support::IsAt;
using HelpersTest = support::WidgetTest;

TEST_F(HelpersTest, TheLayoutFollowsTheWidthUnlessTheScreenIsBroad) {
  auto& scaler = canvas.Add<CanvasScalerCustom>();
  // The layout is made for 1080 by 1920. The tall screen has the ratio 1080 / 1080 = 1. On the
  // broad one the width would give 1.42, so the height decides with 2048 / 1920.
  for (const auto& [screen, factor] : {std::pair(Vec2(1080, 2340), 1.f), {{1536, 2048}, 2048 / 1920.f}}) {
    scaler.SetScalerData(screen);
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(screen), factor);
  }
}

TEST_F(HelpersTest, PanelsFollowTheSafeAreaAndGrowBack) {
  const Rect notched{108, 96, 864, 1728};
  Node& panel = AddBox(canvas, "Panel");
  auto& rate = canvas.Add<SetCanvasBounds_RateX>();
  rate.m_rateX = 0.5f;
  auto& shrinking = canvas.Add<SetCanvasBounds_ScallY>();
  // The safe area is 216 narrower and 192 lower than the canvas. The first two variants each
  // follow one side only, and the rate of 0.5 takes off half of the width: 1080 - 108 = 972.
  const std::pair<SetCanvasBounds*, Vec2> cases[] = {{&canvas.Add<SetCanvasBounds>(), {1080, 1728}},
                                                     {&canvas.Add<SetCanvasBounds_OnlyX>(), {864, 1920}},
                                                     {&rate, {972, 1728}},
                                                     {&shrinking, {864, 1728}}};
  for (const auto& [bounds, size] : cases) {
    bounds->m_TargetPanels = {&panel};
    bounds->ApplySafeArea(notched);
    bounds->UppdateTargetPanels(notched, 0, 0);
    EXPECT_THAT(panel.Size(), IsAt(size.x, size.y));
  }
  shrinking.ApplySafeArea(notched);
  EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.9f);
  // The scale of 1728 / 1920 = 0.9 lasts only until the next frame, which puts it back to 1.
  Step();
  EXPECT_EQ(panel.LocalScale().x, 1);
}

TEST_F(HelpersTest, AnchorAndPivotChangesKeepANodeInPlace) {
  Node& node = AddBox(canvas, "Box");
  // The order is left, top, right, bottom: the box ends at 1080 - 30 = 1050 and 1920 - 20 = 1900.
  // Each change below builds on the one before.
  SetOffset(node, 10, 20, 30, 40);
  const auto expectInPlace = [&] {
    EXPECT_THAT(ScreenBounds(node).Min(), IsAt(10, 40));
    EXPECT_THAT(ScreenBounds(node).Max(), IsAt(1050, 1900));
  };
  expectInPlace();
  SetPivotWithKeepPosition(node, 0.2f, 1);
  expectInPlace();
  SetAnchorWithKeepPosition(node, 1, 0.25f);
  expectInPlace();
  SetPivotFixPosition(node, {1, 0});
  expectInPlace();
}

TEST(VectorHelpersTest, DirectionsSnapAndOppositesAreHalfATurnApart) {
  for (int eighth = 0; eighth < 8; ++eighth) {
    const Vec2 exact = RotateToDegree({1, 0}, 45.f * eighth);
    // A sector reaches 22.5 degrees to either side, so 22 still snaps back. The factor 3.7 shows
    // that the result has length 1 whatever goes in.
    for (float off : {-22.f, 0.f, 22.f}) {
      const Vec2 v = RotateToDegree(exact * 3.7f, off);
      EXPECT_THAT(ConvertEightDirection(v), IsAt(exact.x, exact.y));
      EXPECT_NEAR(AngleToRadian(v, -v), std::numbers::pi, 0.001);
    }
  }
  EXPECT_EQ(ConvertEightDirection(Vec2(0)), Vec2(0));
}

TEST(ContainersTest, MissingEntriesAreAnsweredAndDoubleOnesRefused) {
  std::vector<std::string> names{"a", "b", "c"};
  // One entry gives way to two: a, b, c becomes a, x, y, c. `Pop` then takes from the front.
  ListExtensions::ReplaceAtRange(names, 1, std::array{"x", "y"});
  EXPECT_EQ(ListExtensions::Pop(names), "a");
  EXPECT_THAT(names, testing::ElementsAre("x", "y", "c"));
  EXPECT_EQ(ListExtensionsLocal::Get(names, 2, "none"), "c");
  EXPECT_EQ(ListExtensionsLocal::Get(names, 3, "none"), "none");
  EXPECT_EQ(ListExtensionsLocal::Get(static_cast<const std::vector<int>*>(nullptr), 0, 7), 7);

  DictionarySprite sprites;
  sprites.Add("page", {});
  EXPECT_FALSE(sprites.Item("other"));
  EXPECT_THROW(sprites.Add("page", {}), std::invalid_argument);
}

TEST_F(HelpersTest, APadDirectionFindsTheNearestButtonOrWrapsRound) {
  using Search = NearPointSearchScript;
  std::vector<Button*> buttons;
  for (Vec2 at : {Vec2(0, 500), Vec2(0, 200), Vec2(100, 450), Vec2(0, 0), Vec2(250, -100), Vec2(0, -300)}) {
    buttons.push_back(&Top().AddChild("Button").SetLocalPosition(Vec3(at, 0)).Add<Button>());
  }
  buttons[5]->SetInteractable(false);
  buttons.push_back(nullptr);
  struct Case {
    int from, direction;
    bool loop;
    int to;
  };
  // Down from 0 skips button 2, which is nearer but more to the side, and finds 1. Down from 3
  // accepts the sideways 4, since 5 is disabled; with the loop on, it wraps to 0 instead. With no
  // button that way and no loop, the cursor stays where it is.
  for (const Case& c : {Case{0, Search::kDown, false, 1},
                        {0, Search::kUp, false, 0},
                        {0, Search::kUp, true, 3},
                        {3, Search::kDown, false, 4},
                        {3, Search::kDown, true, 0},
                        {0, Search::kRight, false, 2}}) {
    EXPECT_EQ(Search::ButtonNearPoint(buttons, c.from, *buttons[c.from], c.direction, c.loop), c.to) << c.from;
  }
  // Passes over the null entry and the disabled button 5.
  EXPECT_EQ(Search::SerachLastPoint(buttons, false), 4);

  Search points;
  points.CreateListData(3);
  points.posXList = {0, -10, -50};
  points.dispList = {true, false, true};
  // Point 1 is nearer but not shown, so the search goes on to 2.
  EXPECT_EQ(points.SettingDataNearPoint(0, 0, 0, Search::kLeft), 2);
}

TEST_F(HelpersTest, ARecordedPathIsReplayedInALoop) {
  auto& recorder = Top().AddChild("Recorder").Add<QbLib::AnimationCurveRecoder>();
  recorder.StartRecoding();
  recorder.StartReplay();
  Step();  // without targets
  recorder.StopReplay();

  Node &leader = Top().AddChild("Leader"), &follower = Top().AddChild("Follower").SetLocalPosition({0, 0, 5});
  recorder.StartRecoding(&leader);
  for (int frame = 1; frame <= 10; ++frame, Step()) leader.SetLocalPosition(Vec3(frame, -frame, 0));
  recorder.StopRecoding();
  recorder.StartReplay(&follower);
  Step(10);
  EXPECT_THAT(Vec2(follower.WorldPosition()), IsAt(10, -10));
  Step(3);
  // Three frames into the second round. The tolerance allows for one frame of difference where the
  // loop starts again.
  EXPECT_NEAR(follower.WorldPosition().x, 3, 1.01f);
  // The follower keeps its own depth, although the leader was recorded at 0.
  EXPECT_EQ(follower.WorldPosition().z, 5);
}

}  // namespace
}  // namespace Qb::Kivo
