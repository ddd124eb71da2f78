// A world and a renderer on the headless platform, for tests that look at real pixels without the rest of the engine.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/World.h"
#include "support/PlatformTest.h"

namespace engine {

inline void PrintTo(Color32 c, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

}  // namespace engine

namespace support {

inline constexpr engine::Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kDark{0, 0, 0};

// Equal but for rounding.
MATCHER_P(IsColor, wanted, testing::PrintToString(wanted)) {
  const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
  return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

// A plain rectangle of the world, `size` in pixels.
inline engine::SpriteView& AddPatch(engine::Node& parent, engine::Color32 color, engine::Vec3 position,
                                    engine::PixelSize size = {100, 100}) {
  auto& view = parent.AddChild("Patch").SetLocalPosition(position).Add<engine::SpriteView>();
  view.sprite = engine::Sprite::Of(engine::Texture::FromPixels({size.width, size.height, color}));
  return view;
}

class RenderTest : public PlatformTest {
 protected:
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      world.Step();
      renderer.Step(world);
    }
  }

  engine::Renderer renderer;
  engine::World world;
};

}  // namespace support
