/*
 * Finds, for each pixel, the distance to the nearest piece of outline. A pixel on the outline
 * yields one short straight piece: the slope of the coverage around it gives the direction, and
 * DepthOf gives the position. Each piece lowers the squared distances of the pixels within kSpread
 * of it, and the sign and the scaling to bytes come last.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSpread = kDistanceFieldSpread;
constexpr int kFull = 255;
constexpr float kOutline = 128;

// How far inside an edge with this normal a pixel's centre lies when the edge covers that share of it.
float DepthOf(float share, Vec2 normal) {
  const float major = std::max(std::abs(normal.x), std::abs(normal.y));
  const float minor = std::min(std::abs(normal.x), std::abs(normal.y));
  const float lesser = std::min(share, 1 - share);
  // The edge cuts off either a triangle, whose area grows with the square of its height, or a
  // four-sided piece, whose area grows linearly. Normal (1, 0) with share 0.75 takes the second
  // way: lesser is 0.25 and the depth 0.25.
  const bool cutsACorner = lesser < minor / (2 * major);
  const float depth =
      cutsACorner ? (major + minor) / 2 - std::sqrt(2 * major * minor * lesser) : (0.5f - lesser) * major;
  return share >= 0.5f ? depth : -depth;
}

}  // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width) {
  const int height = static_cast<int>(coverage.size()) / width;
  // Starting at the limit makes a pixel that no piece reaches end as exactly 0 outside or 255
  // inside.
  std::vector<float> squared(coverage.size(), kSpread * kSpread);

  // Each pixel that the outline crosses holds a short straight piece of it, which is offered to all pixels in reach.
  for (int y = kSpread; y < height - kSpread; ++y) {
    for (int x = kSpread; x < width - kSpread; ++x) {
      const auto at = [&](int dx, int dy) -> int { return coverage[(y + dy) * width + x + dx]; };
      const bool bordersNothing = at(-1, 0) == 0 || at(1, 0) == 0 || at(0, -1) == 0 || at(0, 1) == 0;
      // A full pixel beside an empty one counts too: the outline runs between them, and no partly
      // covered pixel holds it.
      if (at(0, 0) == 0 || (at(0, 0) == kFull && !bordersNothing)) continue;
      const Vec2 slope(at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1),
                       at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1));
      // Even surroundings, as of a lone dot, have no slope, and zero cannot be normalised.
      const Vec2 inward = slope == Vec2(0) ? Vec2(1, 0) : glm::normalize(slope);
      const float depth = DepthOf(at(0, 0) / float{kFull}, inward);
      for (int dy = -kSpread; dy <= kSpread; ++dy) {
        float* row = &squared[(y + dy) * width + x];
        for (int dx = -kSpread; dx <= kSpread; ++dx) {
          const float across = dx * inward.x + dy * inward.y + depth;
          // The piece extends half a pixel each way along the edge; past its ends the distance is
          // to the end point. With inward (1, 0) and depth 0.25, the pixel at (0, 2) gets 0.25² +
          // 1.5² = 2.3125.
          const float beyond = std::max(0.f, std::abs(dx * inward.y - dy * inward.x) - 0.5f);
          row[dx] = std::min(row[dx], across * across + beyond * beyond);
        }
      }
    }
  }

  std::vector<uint8_t> field(coverage.size());
  for (size_t i = 0; i < field.size(); ++i) {
    const float inside = std::sqrt(squared[i]) * (coverage[i] > kFull / 2 ? 1 : -1);
    field[i] = static_cast<uint8_t>(std::min(kOutline + inside * (kOutline / kSpread) + 0.5f, float{kFull}));
  }
  return field;
}

}  // namespace engine
