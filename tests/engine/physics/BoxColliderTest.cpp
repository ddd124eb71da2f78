/*
 * Places box colliders at set depths and checks which one a point or another box meets, nearest
 * first, under layer masks, disabling, offset and scale.
 */
#include "engine/physics/BoxCollider.h"

#include <gmock/gmock.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

TEST(BoxCollider, AnswersFrontToBackAmongRunningBoxesOfTheLayers) {
  World world;
  const auto box = [&](Vec3 position) {
    return &world.Top().AddChild("Box").SetLocalPosition(position).Add<BoxCollider>();
  };
  BoxCollider *back = box({0, 0, 1}), *front = box({0.4f, 0, 0}), *apart = box({5, 0, 0}), *probe = box({0, 0.8f, 2});

  EXPECT_EQ(BoxCollider::At({0.1f, 0}), front);
  EXPECT_THAT(probe->Overlapping(), testing::ElementsAre(front, back));
  front->GetNode().SetLayer(4);
  EXPECT_EQ(BoxCollider::At({0.1f, 0}, MaskOf(0)), back);
  back->SetEnabled(false);
  EXPECT_EQ(BoxCollider::At({0.1f, 0}, MaskOf(0)), nullptr);

  apart->offset = {0, 1};
  apart->GetNode().SetLocalScale(2);
  // The offset scales with the node: the centre is at y = 1 * 2 = 2, and x spans 5 - 1 to 5 + 1.
  EXPECT_EQ(apart->WorldBounds(), (Rect{4, 1, 2, 2}));
}

}  // namespace
}  // namespace engine
