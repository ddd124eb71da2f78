/*
 * Turns float colours into bytes, and rectangles into two triangles that share the diagonal from
 * top left to bottom right.
 */
#include "engine/render/Vertex.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color32 ToColor32(const Color& color) {
  const auto byte = [](float channel) {
    // Not-a-number fails the comparison and becomes 0, so it never reaches the cast; 0.5 gives
    // 127.5, which rounds to 128.
    return channel > 0.f ? static_cast<uint8_t>(std::nearbyint(std::min(channel, 1.f) * 255.f)) : uint8_t{0};
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void AppendQuad(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv, Color32 color, float z) {
  const auto corner = [&](float across, float up) {
    return Vertex{{area.x + across * area.width, area.y + up * area.height, z},
                  color,
                  {uv.x + across * uv.width, uv.y + up * uv.height}};
  };
  const Vertex topLeft = corner(0, 1);
  const Vertex bottomRight = corner(1, 0);
  vertices.insert(vertices.end(), {topLeft, corner(1, 1), bottomRight, bottomRight, corner(0, 0), topLeft});
}

}  // namespace engine
