#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
 protected:
  ParticleSystem& Make(Emitter emitter) {
    return world.Top().AddChild("Effect").Add<ParticleSystem>(std::vector{std::move(emitter)}, 7);
  }

  static std::vector<Vec2> Centres(ParticleSystem& system) {
    Batch batch;
    system.Draw(batch);
    std::vector<Vec2> centres;
    const auto vertices = batch.Vertices();
    for (size_t i = 0; i < vertices.size(); i += kVerticesPerQuad) {
      centres.push_back((vertices[i].position + vertices[i + 2].position) / 2.f);
    }
    return centres;
  }

  World world;
};

TEST_F(ParticleSystemTest, BurstsFallByGravityAndStayWhereTheyWereSetOff) {
  world.gravity = {0, -4, 0};
  auto& system = Make({.direction = {0}, .speed = {3}, .gravityScale = 0.5f, .lifetime = {1.5f}});
  system.Play();
  world.Step(60);
  system.GetNode().SetLocalPosition({100, 0, 0});
  system.Play();
  world.Step();
  const auto centres = Centres(system);
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_LT(glm::distance(centres[0], Vec2(3, -1)), 0.1f);
  EXPECT_LT(glm::distance(centres[1], Vec2(100, 0)), 0.1f);
  world.Step(90);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopIsNotDoubledByPlayingAgain) {
  auto& system = Make({.count = 10, .duration = 1, .loops = true, .lifetime = {2}});
  for (int second = 0; second < 5; ++second) {
    system.Play();
    world.Step(60);
  }
  EXPECT_NEAR(system.ParticleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, ASimulatedStillIsFrozenAndTheSameEveryTime) {
  auto& system = Make({.count = 20, .duration = 1, .speed = {1, 5}, .drag = 2, .lifetime = {3}});
  system.Simulate(2);
  const auto still = Centres(system);
  EXPECT_EQ(still.size(), 20u);
  world.Step(30);
  EXPECT_EQ(Centres(system), still);
  system.Play();
  world.Step(30);
  system.Simulate(2);
  EXPECT_EQ(Centres(system), still);
}

}  // namespace
}  // namespace engine
