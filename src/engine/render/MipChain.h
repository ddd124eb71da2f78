// A picture made ready for the graphics device: premultiplied, bottom row first, in
// levels that are each half the size of the one before. Making one needs no graphics
// context, so any thread can. Levels finer than a drawing needs can be left out.
#pragma once

#include <functional>

#include "engine/render/Pixels.h"

namespace engine {

// Deeper levels would mix neighbouring pictures of an atlas.
inline constexpr int kDeepestMipLevel = 3;
// What the shaders add to the level of detail of a coloured picture, so that of two levels the sharper is preferred.
inline constexpr float kMipBias = -0.4f;

// Level 0 is the picture's own size.
struct MipRange {
  int first = 0;
  int last = 0;
};

// A few rows of one level, bottom row first like the level itself.
struct MipBand {
  int level = 0;
  int firstRow = 0;  // from the bottom
  Pixels rows;
};

struct MipChain {
  // Takes each band as soon as it is complete.
  using BandSink = std::function<void(MipBand band)>;

  static MipChain Of(const Pixels& picture, MipRange range);
  // It goes row by row, so the levels that are left out never take up memory. A damaged file gives a clear picture.
  static MipChain OfPng(std::span<const uint8_t> png, PixelSize size, MipRange range);
  // The same levels in bands, so that no level is whole in memory at any time; a band may come again with other rows
  // after a damaged one. Both give whether the picture is opaque.
  static bool StreamOf(const Pixels& picture, MipRange range, const BandSink& take);
  static bool StreamOfPng(std::span<const uint8_t> png, PixelSize size, MipRange range, const BandSink& take);

  static size_t BytesOf(PixelSize size, MipRange range);

  int firstLevel = 0;
  std::vector<Pixels> levels;
  bool opaque = true;
};

}  // namespace engine
