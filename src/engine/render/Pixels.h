// A picture in main memory, and the operations that photos and sharing need on
// it: PNG in both directions, cropping and resizing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Straight alpha. Rows run from the top, as in an image file.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Color32> colors;

  Pixels() = default;
  Pixels(int width, int height, Color32 fill = {0, 0, 0, 0})
      : width(width), height(height), colors(static_cast<size_t>(width) * height, fill) {}

  Color32& At(int x, int y) { return colors[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return colors[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Pixels&) const = default;

  // What `area` reaches outside the picture comes out transparent.
  Pixels Cropped(PixelRect area) const;
  Pixels Resized(int newWidth, int newHeight) const;  // bilinear
  void FlipRows();
};

// Pictures may come from the network, so larger ones are refused before any memory is set aside.
inline constexpr int kMaxPictureSide = 8192;

// None unless the bytes start like a PNG of an acceptable size. Reads the header only.
std::optional<PixelSize> ReadPngSize(std::span<const uint8_t> png);
std::optional<Pixels> DecodePng(std::span<const uint8_t> png);
// Empty for an empty picture.
std::vector<uint8_t> EncodePng(const Pixels& pixels);

}  // namespace engine
