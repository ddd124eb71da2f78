#include "bake/art/Atlas.h"

#include <algorithm>
#include <numeric>

namespace bake {
namespace {

constexpr int kGap = 2;
constexpr int kLeastWidth = 128;
constexpr int kMostWidth = 2048;

// The smallest power of two that keeps the atlas less than twice as high as wide.
int ChooseWidth(std::span<const Image> images) {
  int64_t area = 0;
  int widest = 0;
  for (const auto& image : images) {
    area += (image.Width() + kGap) * (image.Height() + kGap);
    widest = std::max(widest, image.Width() + 2 * kGap);
  }
  int width = kLeastWidth;
  while (width < widest || (width < kMostWidth && area > 1.8 * width * width)) width *= 2;
  return width;
}

}  // namespace

Atlas PackAtlas(std::span<const Image> images) {
  std::vector<size_t> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return images[i].Height(); });

  Atlas atlas{.boxes = std::vector<Box>(images.size())};
  // Shelves, tallest images first; each image goes onto the first shelf that still has room.
  const int width = ChooseWidth(images);
  std::vector<Box> freeSpots;
  int height = kGap;
  for (const size_t i : order) {
    const int needed = images[i].Width() + kGap;
    auto spot = std::ranges::find_if(freeSpots, [&](const Box& free) { return free.x + needed <= width; });
    if (spot == freeSpots.end()) {
      spot = freeSpots.insert(spot, {kGap, height});
      height += images[i].Height() + kGap;
    }
    atlas.boxes[i] = {spot->x, spot->y, images[i].Width(), images[i].Height()};
    spot->x += needed;
  }

  atlas.image = Image(width, height);
  for (const size_t i : order) atlas.image.Draw(images[i], {.x = 1.0 * atlas.boxes[i].x, .y = 1.0 * atlas.boxes[i].y});
  return atlas;
}

}  // namespace bake
