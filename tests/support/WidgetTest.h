// An engine with an empty canvas that fills the view of a camera of size 9.6, as the game's screens do.
#pragma once

#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace support {

class WidgetTest : public EngineTest {
 protected:
  static constexpr engine::Vec2 kCentre = engine::Screen::kSize / 2.f;

  engine::Camera& AddCamera() {
    auto& view = Top().AddChild("Camera").SetLocalPosition({30, 0, -10}).Add<engine::Camera>();
    view.orthographicSize = 9.6f;
    return view;
  }

  // The pixel at a screen position, which counts from the bottom left.
  static engine::Color32 PixelAt(const engine::Pixels& shot, engine::Vec2 at) {
    return shot.At(static_cast<int>(at.x), shot.height - 1 - static_cast<int>(at.y));
  }

  engine::Camera& camera = AddCamera();
  engine::Node& canvas = engine::Canvas::Create(Top(), "Canvas", 0, &camera).GetNode();
};

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f; }

MATCHER_P3(IsRgb, r, g, b, "") {
  return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3;
}

}  // namespace support

namespace glm {

inline void PrintTo(const vec2& value, std::ostream* out) { *out << '(' << value.x << ", " << value.y << ')'; }

}  // namespace glm
