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

// `skyline` holds the first free row of each column. Finds the highest place with room for `width` columns.
Box FindRoom(const std::vector<int>& skyline, int width) {
  Box best{.y = std::numeric_limits<int>::max()};
  for (int x = kGap; x + width <= std::ssize(skyline); ++x) {
    if (x > kGap && skyline[x] == skyline[x - 1]) continue;
    const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
    if (y < best.y) best = {x, y};
  }
  return best;
}

}  // namespace

Atlas PackAtlas(std::span<const Image> images) {
  std::vector<size_t> order(images.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return images[i].Height(); });

  Atlas atlas{.boxes = std::vector<Box>(images.size())};
  std::vector<int> skyline(ChooseWidth(images), kGap);
  for (const size_t i : order) {
    const Box room = FindRoom(skyline, images[i].Width() + kGap);
    atlas.boxes[i] = {room.x, room.y, images[i].Width(), images[i].Height()};
    std::fill_n(skyline.begin() + room.x, images[i].Width() + kGap, room.y + images[i].Height() + kGap);
  }

  atlas.image = Image(skyline.size(), std::ranges::max(skyline));
  for (const size_t i : order) atlas.image.Draw(images[i], {.x = 1.0 * atlas.boxes[i].x, .y = 1.0 * atlas.boxes[i].y});
  return atlas;
}

}  // namespace bake
