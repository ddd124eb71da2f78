// The corner of a drawn triangle. Everything on screen is a list of these, six
// to a quad.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Straight alpha, a byte a channel.
struct Color32 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  bool operator==(const Color32&) const = default;
};

// Clamps each channel to 0..1 and rounds halves to even.
Color32 ToColor32(const Color& color);

// The product of two channels in which 255 stands for 1.
inline uint8_t MultiplyBytes(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

struct Vertex {
  Vec3 position{0.f};
  Color32 color;
  Vec2 uv{0.f};  // (0, 0) is the texture's bottom left corner
};

inline constexpr int kVerticesPerQuad = 6;
inline constexpr Rect kWholeTexture{0.f, 0.f, 1.f, 1.f};

// Appends top left, top right, bottom right, bottom right, bottom left, top left.
// A negative width or height of `uv` mirrors the picture.
void AppendQuad(std::vector<Vertex>& vertices, const Rect& area, const Rect& uv = kWholeTexture, Color32 color = {},
                float z = 0.f);

}  // namespace engine
