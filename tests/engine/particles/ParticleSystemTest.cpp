#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "support/RenderTest.h"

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

// Particles are drawn from a strip of the picture's levels, picked one a particle; they must look as the picture does
// when the device picks its levels itself. A shot has 100 pixels a unit.
class ParticlePictureTest : public support::RenderTest {
 protected:
  ParticlePictureTest() {
    world.Top().AddChild("Camera").Add<Camera>().orthographicSize = 2.4f;
    // Four regions of 64 texels, each with a noisy blot of ink amid clear texels; the blots reach the regions' edges
    // towards the left, so that filtering mixes in a neighbour's ink.
    Pixels pixels(256, 64);
    Random noise(3);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 256; ++x) {
        const int inRegion = x % 64;
        const bool inked = (inRegion < 40 || inRegion > 60) && y > 12 && y < 50 && (inRegion + y) % 7 != 0;
        const auto channel = [&] { return static_cast<uint8_t>(noise.Range(0, 256)); };
        pixels.At(x, y) = inked ? Color32{channel(), channel(), channel(), channel()} : Color32{0, 0, 0, 0};
      }
    }
    texture = Texture::FromPng(EncodePng(pixels));
  }

  // From the largest, drawn from the finest level, to the smallest, from the deepest; upright and turned.
  static constexpr struct {
    float size, degrees;
  } kParticles[] = {{1.3f, 0}, {0.5f, 30}, {0.26f, 0}, {0.24f, 75}, {0.12f, 10}, {0.07f, 45}, {0.05f, 0}};

  Vec3 Place(size_t i) const { return {-0.9f + 0.6f * static_cast<float>(i % 4), i < 4 ? 1.f : -1.f, 0}; }

  Sprite Region(size_t i) const {
    Sprite sprite = Sprite::Of(texture);
    sprite.region = {64.f * static_cast<float>(i % 4), 0, 64, 64};
    return sprite;
  }

  std::shared_ptr<Texture> texture;
};

TEST_F(ParticlePictureTest, ParticlesLookAsThePictureDoesAtEverySize) {
  std::vector<Emitter> emitters;
  for (size_t i = 0; i < std::size(kParticles); ++i) {
    emitters.push_back({.offset = Vec2(Place(i)),
                        .lifetime = {100},
                        .size = {kParticles[i].size},
                        .rotation = {kParticles[i].degrees},
                        .sprites = {Region(i)}});
  }
  auto& system = world.Top().AddChild("Effect").Add<ParticleSystem>(emitters);
  system.Play();
  Step();
  const Pixels particles = renderer.Screenshot(world, {480, 480});

  system.SetEnabled(false);
  for (size_t i = 0; i < std::size(kParticles); ++i) {
    auto& view = world.Top()
                     .AddChild("Picture")
                     .SetLocalPosition(Place(i))
                     .SetLocalRotation({0, 0, kParticles[i].degrees})
                     .SetLocalScale(kParticles[i].size * kPixelsPerUnit / 64)
                     .Add<SpriteView>();
    view.sprite = Region(i);
  }
  Step();
  const Pixels pictures = renderer.Screenshot(world, {480, 480});

  int drawn = 0;
  for (size_t i = 0; i < pictures.colors.size(); ++i) {
    drawn += pictures.colors[i] != Color32{0, 0, 0, 255};
    ASSERT_THAT(particles.colors[i], support::IsColor(pictures.colors[i])) << "at pixel " << i;
  }
  EXPECT_GT(drawn, 1000);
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
