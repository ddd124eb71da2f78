/*
 * Draws the cover as an image whose wipe material compares a mask with the fade range.
 * SetFadeRange stores the range and UpdateFade passes it on inverted, switching the image off at 0
 * and dropping the material at 1. BuildFadeCanvas puts such an image with a round mask on a canvas
 * of its own.
 */
#include "framework/fade/FadeSetting.h"

#include "engine/widgets/Widgets.h"

namespace Qb::Kivo {
namespace {

constexpr Color kCoverColor = Color::Hex(0xFFF8E7);
// A change of 1/255 in one channel gives about 0.000015, far above this, so only rounding noise
// counts as the same colour.
constexpr float kSameColorTolerance = 9.9999994e-11f;  // of the sum of the squared differences
constexpr PixelSize kMaskSize{72, 128};

// The factor 1 + kSoftness lets the wipe finish everywhere: at _Range 0 front is 1.9, so even a
// mask of 1 leaves 0.9 and full alpha. At 0.5 front is 0.95, which covers mask 0 fully and mask 1
// not at all.
constexpr Shader kWipe{"Wipe", R"(
uniform float _Range;
uniform vec4 _Color;
uniform sampler2D _MaskTex;
const float kSoftness = 0.9;
vec4 Shade() {
  float front = (1.0 - _Range) * (1.0 + kSoftness);
  float alpha = _Color.a * smoothstep(0.0, kSoftness, front - texture(_MaskTex, vUv).r);
  return vec4(_Color.rgb * alpha, alpha);
})"};

// White in the middle of the screen and black in its corners.
std::shared_ptr<Texture> MakeRoundMask() {
  Pixels mask(kMaskSize.width, kMaskSize.height);
  // Pixel indices run from 0 to 71 and 0 to 127, so the middle is (35.5, 63.5) and each corner
  // lies exactly at the distance that gives 0.
  const Vec2 middle = Vec2(mask.width - 1, mask.height - 1) / 2.f;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const auto level =
          static_cast<uint8_t>(255 * Clamp01(1 - glm::distance(Vec2(x, y), middle) / glm::length(middle)));
      mask.At(x, y) = {level, level, level, 255};
    }
  }
  return Texture::FromPixels(std::move(mask));
}

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

FadeSetting::FadeSetting(Color color) : Image(color), wipe(std::make_shared<Material>(kWipe)) {
  SetMaterial(wipe);
  SetRange(1 - FadeRange);
}

void FadeSetting::SetFadeRange(float range) {
  FadeRange = range;
  UpdateFade(range);
}

void FadeSetting::UpdateFade(float range) {
  SetRange(1 - range);
  SetEnabled(range > 0);
  SetMaterial(range < 1 ? wipe : nullptr);  // a full cover is a plain rectangle
}

void FadeSetting::SetFadeColor(Color color) {
  const Vec4 difference = Channels(color) - Channels(GetColor());
  if (glm::dot(difference, difference) < kSameColorTolerance) return;
  // The graphic's own colour and the material's are separate and have to change together, as a
  // full cover is drawn without the material.
  Graphic::SetColor(color);
  SetColor(color);
}

void FadeSetting::UpdateTexture(std::shared_ptr<Texture> texture) {
  SetMaskTex(std::move(texture));
  SetColor(GetColor());
}

Node& BuildFadeCanvas(Node& parent) {
  Node& canvas = Canvas::Create(parent, "FadeCanvas", kFadeSortOrder).GetNode();
  AddBox(canvas, "Cover").Add<FadeSetting>(kCoverColor).MaskTexture = MakeRoundMask();
  return canvas;
}

}  // namespace Qb::Kivo
