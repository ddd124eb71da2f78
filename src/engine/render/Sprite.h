// A region of a texture with the point it is placed by and the border that keeps
// its size when it is stretched. A sprite is a small value; one without a
// texture stands for "no sprite".
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100.f;

// Widths in texture pixels.
struct Border {
  float left = 0.f;
  float bottom = 0.f;
  float right = 0.f;
  float top = 0.f;
  bool operator==(const Border&) const = default;
};

struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect region{};           // in pixels from the texture's bottom left corner
  Vec2 pivot{0.5f, 0.5f};  // within the region: (0, 0) bottom left, (1, 1) top right
  Border border;

  // The whole texture; no sprite for a null one.
  static Sprite Of(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, Border border = {});

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  Vec2 Size() const { return {region.width, region.height}; }  // pixels
  Rect Uv() const;
  Rect Bounds() const;  // in world units around the pivot
};

// Stretches the sprite over `area` as up to nine quads. A border pixel is `borderScale` units wide; borders shrink
// when the area is too small for them.
void AppendNineSlice(std::vector<Vertex>& vertices, const Sprite& sprite, const Rect& area, Color32 color = {},
                     float borderScale = 1.f);

}  // namespace engine
