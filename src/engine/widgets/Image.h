// Shows a sprite, or part of a texture, in its node's rectangle. A sprite with a
// border is stretched as nine slices; without a sprite it is a plain rectangle of
// its colour.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace engine {

enum class Fit { KeepSize, NativeSize };
enum class FillFrom { Left, Right, Bottom, Top };

class Image : public Graphic, public Measurable {
 public:
  Image() = default;
  explicit Image(Sprite sprite, Color color = kWhite);
  explicit Image(Color color) { SetColor(color); }

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value, Fit fit = Fit::KeepSize);
  // The whole texture as the sprite; null clears it.
  void SetTexture(std::shared_ptr<Texture> texture, Fit fit = Fit::KeepSize);

  // The part of the sprite that is shown, as fractions of it from the bottom left.
  Rect UvRect() const { return uvRect; }
  void SetUvRect(Rect value) { Change(uvRect, value); }

  // One layout unit to a pixel of the part that is shown.
  Vec2 NativeSize() const { return sprite.Size() * glm::abs(uvRect.Size()); }
  // Does nothing without a sprite.
  void SetNativeSize();

  // Shows only this fraction of the picture, as a progress bar does.
  float Fill() const { return fill; }
  void SetFill(float value) { Change(fill, Clamp01(value)); }
  void SetFillFrom(FillFrom value) { Change(fillFrom, value); }

  // Draws the picture as large as fits the rectangle undistorted, in its middle.
  void SetKeepAspect(bool value) { Change(keepAspect, value); }
  // Layout units to a pixel of a nine-slice border.
  void SetBorderScale(float value) { Change(borderScale, value); }

  float PreferredWidth() const override { return NativeSize().x; }
  float PreferredHeight() const override;
  const Texture* MeshTexture() const override { return sprite.texture.get(); }

 protected:
  void BuildMesh(const Rect& area, std::vector<Vertex>& vertices) override;

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) InvalidateContent();
  }
  Rect PictureArea(const Rect& area) const;
  Rect FilledPart() const;

  Sprite sprite;
  Rect uvRect = kWholeTexture;
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool keepAspect = false;
  float borderScale = 1;
};

}  // namespace engine
