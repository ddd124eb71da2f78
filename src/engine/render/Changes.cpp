#include "engine/render/Changes.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// How far ahead in the frame before a piece is looked for. One found farther on is taken as new, which costs only
// the area of what lies between.
constexpr size_t kLookAhead = 64;
// Beyond this many the rectangles are made again from tiles twice the size, for joining costs the square of them.
constexpr size_t kMostToJoin = 48;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

int64_t AreaOf(const PixelRect& rect) { return int64_t{rect.width} * rect.height; }

}  // namespace

int64_t AreaOf(std::span<const PixelRect> rects) {
  int64_t sum = 0;
  for (const PixelRect& rect : rects) sum += AreaOf(rect);
  return sum;
}

std::vector<PixelRect> ChangedAreas(std::span<const Piece> before, std::span<const Piece> now) {
  // The pieces before, by key and then by place, so that the next one with a key is found at once.
  std::vector<std::pair<uint64_t, size_t>> index(before.size());
  for (size_t i = 0; i < before.size(); ++i) index[i] = {before[i].key, i};
  std::ranges::sort(index);

  std::vector<PixelRect> changed;
  size_t next = 0;  // the first piece before that is neither matched nor passed over
  for (const Piece& piece : now) {
    const auto found = std::ranges::lower_bound(index, std::pair{piece.key, next});
    if (found == index.end() || found->first != piece.key || found->second - next > kLookAhead) {
      changed.push_back(piece.area);
      continue;
    }
    for (; next < found->second; ++next) changed.push_back(before[next].area);
    ++next;
  }
  for (; next < before.size(); ++next) changed.push_back(before[next].area);
  return changed;
}

std::vector<PixelRect> CoverAreas(std::span<const PixelRect> areas, PixelSize size, int tile, size_t most) {
  const int columns = (size.width + tile - 1) / tile, rows = (size.height + tile - 1) / tile;
  if (columns <= 0 || rows <= 0) return {};
  std::vector<char> marked(static_cast<size_t>(columns) * rows);
  for (const PixelRect& area : areas) {
    const int left = std::max(area.x, 0), bottom = std::max(area.y, 0);
    const int right = std::min(area.x + area.width, size.width), top = std::min(area.y + area.height, size.height);
    if (right <= left || top <= bottom) continue;
    for (int row = bottom / tile; row <= (top - 1) / tile; ++row) {
      std::fill_n(marked.begin() + row * columns + left / tile, (right - 1) / tile - left / tile + 1, 1);
    }
  }

  // Runs of marked tiles along each row, and a run that spans the same columns as one in the row below continues it.
  std::vector<PixelRect> cover;  // in tiles while it is made
  std::vector<size_t> open, stillOpen;
  for (int row = 0; row < rows; ++row) {
    stillOpen.clear();
    for (int column = 0; column < columns;) {
      if (!marked[row * columns + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && marked[row * columns + column]) ++column;
      const auto below =
          std::ranges::find_if(open, [&](size_t i) { return cover[i].x == first && cover[i].width == column - first; });
      if (below != open.end()) {
        ++cover[*below].height;
        stillOpen.push_back(*below);
      } else {
        stillOpen.push_back(cover.size());
        cover.push_back({first, row, column - first, 1});
      }
    }
    std::swap(open, stillOpen);
  }
  if (cover.size() > kMostToJoin && tile < std::max(size.width, size.height)) {
    return CoverAreas(areas, size, tile * 2, most);
  }
  for (PixelRect& rect : cover) {
    rect = {rect.x * tile, rect.y * tile, std::min(rect.width * tile, size.width - rect.x * tile),
            std::min(rect.height * tile, size.height - rect.y * tile)};
  }

  // Two that lie together with little between them are drawn as one, and so are the nearest while there are too many.
  const auto waste = [&](size_t a, size_t b) {
    return AreaOf(Union(cover[a], cover[b])) - AreaOf(cover[a]) - AreaOf(cover[b]);
  };
  const int64_t little = int64_t{tile} * tile;
  while (cover.size() > 1) {
    int64_t least = std::numeric_limits<int64_t>::max();
    size_t a = 0, b = 0;
    for (size_t i = 0; i < cover.size(); ++i) {
      for (size_t j = i + 1; j < cover.size(); ++j) {
        if (const int64_t w = waste(i, j); w < least) least = w, a = i, b = j;
      }
    }
    if (cover.size() <= most && least > little) break;
    cover[a] = Union(cover[a], cover[b]);
    cover.erase(cover.begin() + static_cast<std::ptrdiff_t>(b));
  }
  return cover;
}

}  // namespace engine
