/*
 * Computes a white texture whose alpha follows each pixel's distance from a rounded edge, and
 * gives the sprite borders equal to the radius.
 */
#include "engine/render/RoundedSprite.h"

namespace engine {

Sprite RoundedSprite(int radius) {
  constexpr int kMiddle = 2;  // the pixels that are stretched
  const int side = 2 * radius + kMiddle;
  const auto corner = static_cast<float>(radius);
  Pixels pixels(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const Vec2 point = Vec2(x, y) + 0.5f;
      // Negative inside; with radius 8, pixel (0, 0) gives about 2.6, hence alpha 0.
      const float outside = glm::distance(point, glm::clamp(point, corner, corner + kMiddle)) - corner;
      pixels.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * Clamp01(0.5f - outside))};
    }
  }
  return Sprite::Of(Texture::FromPixels(std::move(pixels)), {0.5f, 0.5f}, {corner, corner, corner, corner});
}

}  // namespace engine
