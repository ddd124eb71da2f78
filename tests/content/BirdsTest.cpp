// What the stage and the screens take for granted about the baked characters, and how rigs move.
#include <gtest/gtest.h>

#include <set>

#include "bake/birds/Birds.h"
#include "bake/birds/Skeleton.h"
#include "platform/Environment.h"

namespace bake {
namespace {

class BirdsTest : public testing::Test {
 protected:
  Gallery gallery{platform::Folders::Inside({}).bundles};
};

TEST_F(BirdsTest, EveryPoseRestsOnItsOriginAndEveryActionMoves) {
  constexpr int kReach = 340, kDeepestBelowOrigin = 28;
  for (const auto& rig : LoadCast(Plan("."))) {
    for (const auto& [poseName, pose] : rig.poses) {
      const auto name = rig.name + "_" + poseName;
      for (int action = 0; action < std::ssize(pose.actions); ++action) {
        // The rig says how many ticks an action has and the baked gallery which frame each tick
        // shows. Two different frames are enough to count as movement.
        std::set<int> frames;
        for (int tick = 0; tick < rig.TicksOf(pose.actions[action]); ++tick) {
          frames.insert(gallery.FrameAt(name, action, tick));
        }
        EXPECT_GT(frames.size(), 1u) << name << " action " << action;
      }
      // The origin lies at the middle of the top edge, so whatever is drawn above it falls outside
      // the image and the ink left over is what hangs below. No ink at all fails too, as the pose
      // would then float.
      Image below(2 * kReach, kReach);
      gallery.Draw(below, name, 0, 0, {.x = kReach});
      const int depth = below.InkBox().height;
      EXPECT_TRUE(depth > 0 && depth <= kDeepestBelowOrigin) << name << " reaches " << depth << " below its origin";
    }
  }
}

TEST_F(BirdsTest, PictureHeightTellsLargeBirdsFromSmall) {
  constexpr int kLargeHeight = 250;
  const auto heightOf = [&](int bird) { return gallery.Texture(fmt::format("Texture_chara_{:03}", bird)).Height(); };
  // A height of exactly 250 counts as large.
  for (const int bird : {7, 8, 9, 11, 18, 20, 21, 22}) EXPECT_GE(heightOf(bird), kLargeHeight) << bird;
  for (const int bird : {0, 1, 4, 5, 14, 15, 17, 19, 23, 26, 27}) EXPECT_LT(heightOf(bird), kLargeHeight) << bird;
}

// The grip moves to (40 + 8, -36) = (48, -36) on the body. The quarter turn makes that (36, 48),
// and the body's own place at (0, -10) makes it (36, 38). The grip is then 60 from the body's
// origin, so an arm of length 50 has to stretch as well as turn for its far end, (50, 0), to land
// there.
TEST(Skeleton, AWingKeepsHoldOfWhatMoves) {
  const Pose pose{.bones = {{"body", {.at = {0, -10}, .step = 1}},
                            {"grip", {.parent = "body", .at = {40, 0}, .step = 1}},
                            {"arm", {.parent = "body", .step = 1, .reach = "grip", .length = 50}}}};
  Skeleton skeleton(pose, {{"body", {.turn = 90}}, {"grip", {.x = 8, .y = -36}}});
  EXPECT_LT(glm::distance(skeleton.Find("arm").Transform()({50, 0}), glm::dvec2(36, 38)), 1);
  // A misspelt bone name must throw and not pass for some other bone.
  EXPECT_THROW(skeleton.Find("tial"), std::runtime_error);
}

}  // namespace
}  // namespace bake
