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

// The sprite is the right half of its texture, and has ink in a small block of it; the left half has ink too.
TEST_F(ParticleSystemTest, AParticleIsDrawnOnlyOverTheInkOfItsSpriteAndAMarginAroundIt) {
  Pixels pixels(64, 32);
  const auto ink = [&](int x, int y) { pixels.colors[(pixels.height - 1 - y) * pixels.width + x] = {255, 0, 0, 40}; };
  for (int y = 14; y < 18; ++y) {
    for (int x = 44; x < 52; ++x) ink(x, y);
  }
  ink(3, 3);
  Sprite sprite = Sprite::Of(Texture::FromPixels(std::move(pixels)));
  sprite.region = {32, 0, 32, 32};
  auto& system = Make({.lifetime = {1}, .size = {1}, .sprites = {sprite}});
  system.Play();
  world.Step();

  Batch batch;
  system.Draw(batch);
  ASSERT_EQ(batch.Vertices().size(), size_t{kVerticesPerQuad});
  Vec2 low(1e9f), high(-1e9f), lowUv(1e9f), highUv(-1e9f);
  for (const Vertex& vertex : batch.Vertices()) {
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
    lowUv = glm::min(lowUv, vertex.uv);
    highUv = glm::max(highUv, vertex.uv);
  }
  // Eight texels of margin: x from 4 to 28 and y from 6 to 26 of the region's 32.
  EXPECT_EQ(low, Vec2(4, 6) / 32.f - 0.5f);
  EXPECT_EQ(high, Vec2(28, 26) / 32.f - 0.5f);
  EXPECT_EQ(lowUv, Vec2(36.f / 64, 6.f / 32));
  EXPECT_EQ(highUv, Vec2(60.f / 64, 26.f / 32));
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
