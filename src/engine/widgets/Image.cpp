/*
 * Turns a sprite, a crop and a fill fraction into quads. Their setters go through Change, which
 * asks for a new mesh and a new fit only on a real difference. BuildMesh then narrows the node's
 * rectangle twice, first to the undistorted picture and then to its filled part.
 */
#include "engine/widgets/Image.h"

namespace engine {
namespace {

// `part` is in fractions of `whole`.
Rect PartOf(const Rect& whole, const Rect& part) {
  return {whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
          part.height * whole.height};
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite(std::move(sprite)) { SetColor(color); }

void Image::SetSprite(Sprite value, Fit fit) {
  Change(sprite, value);
  if (fit == Fit::NativeSize) SetNativeSize();
}

void Image::SetTexture(std::shared_ptr<Texture> texture, Fit fit) { SetSprite(Sprite::Of(std::move(texture)), fit); }

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(NativeSize());
}

float Image::PreferredHeight() const {
  const Vec2 native = NativeSize();
  if (!keepAspect || native.x <= 0) return native.y;
  // A 200 by 100 picture in a node 50 wide asks for a height of 25.
  return native.y * GetNode().Size().x / native.x;
}

Rect Image::PictureArea(const Rect& area) const {
  const Vec2 native = NativeSize();
  if (!keepAspect || native.x <= 0 || native.y <= 0) return area;
  // The smaller ratio decides: 200 by 100 in a square of 100 scales by 0.5 and leaves 25 free
  // above and below.
  const Vec2 half = native * std::min(area.width / native.x, area.height / native.y) / 2.f;
  return Rect::Between(area.Center() - half, area.Center() + half);
}

Rect Image::FilledPart() const {
  if (fillFrom == FillFrom::Left) return {0, 0, fill, 1};
  if (fillFrom == FillFrom::Right) return {1 - fill, 0, fill, 1};
  return {0, fillFrom == FillFrom::Bottom ? 0 : 1 - fill, 1, fill};
}

void Image::BuildMesh(const Rect& area, std::vector<Vertex>& vertices) {
  if (area.IsEmpty() || fill <= 0) return;
  const Rect shown = PartOf(PictureArea(area), FilledPart());
  const Color32 shade = ToColor32(GetColor());
  if (!sprite) {
    AppendQuad(vertices, shown, kWholeTexture, shade);
  } else if (sprite.border != Border{} && uvRect == kWholeTexture) {
    // A sliced bar keeps both its round ends while it fills.
    AppendNineSlice(vertices, sprite, shown, shade, borderScale);
  } else {
    // Cutting the texture by the same fraction as the quad uncovers the picture instead of
    // squeezing it.
    AppendQuad(vertices, shown, PartOf(PartOf(sprite.Uv(), uvRect), FilledPart()), shade);
  }
}

}  // namespace engine
