/*
 * Turns a pixel region of a texture into texture coordinates, a rectangle around the pivot in
 * units, and nine-slice quads. Region and border stay in texture pixels until Uv and
 * AppendNineSlice divide them by the texture's size. The area and the region are cut in the same
 * order, so one row and column index picks both a cell and its slice.
 */
#include "engine/render/Sprite.h"

#include <array>

namespace engine {
namespace {

// The four lines that cut a span into border, middle and border.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  return {start, start + before, start + length - after, start + length};
}

}  // namespace

Sprite Sprite::Of(std::shared_ptr<Texture> texture, Vec2 pivot, Border border) {
  if (!texture) return {};
  // Read before the return moves the pointer away.
  const Vec2 size = texture->Size();
  return {std::move(texture), {0.f, 0.f, size.x, size.y}, pivot, border};
}

Rect Sprite::Uv() const {
  if (!texture) return kWholeTexture;
  const Vec2 size = texture->Size();
  return {region.x / size.x, region.y / size.y, region.width / size.x, region.height / size.y};
}

Rect Sprite::Bounds() const {
  const Vec2 size = Size() / kPixelsPerUnit;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void AppendNineSlice(std::vector<Vertex>& vertices, const Sprite& sprite, const Rect& area, Color32 color,
                     float borderScale) {
  if (!sprite) return AppendQuad(vertices, area, kWholeTexture, color);

  // Both directions shrink alike, so that round corners stay round.
  const Border& border = sprite.border;
  float scale = borderScale;
  // Borders of 20 and 20 in an area 30 wide give 0.75: each takes 15 and the middle gets no width.
  if (const float across = border.left + border.right; across > 0.f) scale = std::min(scale, area.width / across);
  if (const float up = border.bottom + border.top; up > 0.f) scale = std::min(scale, area.height / up);

  const auto xs = Cuts(area.x, area.width, border.left * scale, border.right * scale);
  const auto ys = Cuts(area.y, area.height, border.bottom * scale, border.top * scale);
  const Rect uv = sprite.Uv();
  const Vec2 texel = 1.f / sprite.texture->Size();
  // The scale is left out here, so a shrunken border still shows its whole slice.
  const auto us = Cuts(uv.x, uv.width, border.left * texel.x, border.right * texel.x);
  const auto vs = Cuts(uv.y, uv.height, border.bottom * texel.y, border.top * texel.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // With no border at all, only the middle cell of the nine passes.
      if (cell.width <= 0.f || cell.height <= 0.f) continue;
      AppendQuad(vertices, cell, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, color);
    }
  }
}

}  // namespace engine
