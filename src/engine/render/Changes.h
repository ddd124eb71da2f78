// Where a frame drawn into the window differs from the one before it, found from the pieces that each is drawn from,
// so that the new one can be drawn over the old only there.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Pixels.h"

namespace engine {

// Up to two triangles of one run. The pixels that it covers come out the same whenever it, and everything drawn before
// it there, is the same. `key` stands for all that it draws with and where; `area` is where it lies, in pixels from
// the bottom left corner of the viewport.
struct Piece {
  uint64_t key;
  PixelRect area;
};

// The areas of the pieces that `now` does not draw in the same order as `before`, where they were and where they are.
// Everywhere else the two frames draw the same pieces in the same order, and so the same pixels.
std::vector<PixelRect> ChangedAreas(std::span<const Piece> before, std::span<const Piece> now);

// Covers the areas, within a surface of `size`, with at most `most` rectangles on a grid of `tile` pixels, each joined
// to its neighbours where that adds little.
std::vector<PixelRect> CoverAreas(std::span<const PixelRect> areas, PixelSize size, int tile, size_t most);

int64_t AreaOf(std::span<const PixelRect> rects);

}  // namespace engine
