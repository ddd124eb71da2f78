/*
 * Crops, resizes and flips pictures in main memory, and converts them from and to PNG. Both PNG
 * readers go through BeginRead, which checks the sides before any pixels are allocated, and
 * PngImage's destructor releases libpng's state on every way out. Unreadable data gives an empty
 * optional, and a failed encoding an empty vector.
 */
#include "engine/render/Pixels.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Releases libpng's state however the reading or writing ends.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(this); }

  bool BeginRead(std::span<const uint8_t> png) {
    return !png.empty() && png_image_begin_read_from_memory(this, png.data(), png.size()) && width <= kMaxPictureSide &&
           height <= kMaxPictureSide;
  }
};

// Weighting by alpha keeps the colour of transparent pixels out of the edges.
glm::vec4 Premultiplied(Color32 c) { return glm::vec4(glm::vec3(c.r, c.g, c.b) * (c.a / 255.f), c.a); }

// Undoes Premultiplied: red 200 at alpha 128 was stored as about 100.4, and times 255 / 128 it is
// 200 again. Zero alpha would divide by zero, and the limit of 255 keeps a rounding excess from
// wrapping in a byte.
Color32 Straight(glm::vec4 c) {
  if (c.a <= 0.f) return {0, 0, 0, 0};
  const glm::vec4 bytes = glm::min(glm::round(glm::vec4(glm::vec3(c) * (255.f / c.a), c.a)), 255.f);
  return {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)};
}

// The two source pixels that a resized pixel lies between.
struct Tap {
  int low;
  int high;
  float weight;
};

Tap TapFor(int index, int from, int to) {
  // Lines up pixel centres. From 4 pixels to 2, index 0 lands at 0.5, an even mix of pixels 0 and
  // 1. From 2 to 4 it lands at -0.25, which is clamped to the border pixel. `from` must be at
  // least 1.
  const float position = std::clamp((index + 0.5f) * from / to - 0.5f, 0.f, from - 1.f);
  const int low = static_cast<int>(position);
  return {low, std::min(low + 1, from - 1), position - low};
}

}  // namespace

Pixels Pixels::Cropped(PixelRect area) const {
  Pixels result(area.width, area.height);
  const int left = std::max(area.x, 0);
  const int right = std::min(area.x + area.width, width);
  if (left >= right) return result;
  for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, height); ++y) {
    // An area at x = -2 that is 5 wide copies source columns 0 to 2 into result columns 2 to 4,
    // and columns 0 and 1 stay transparent.
    std::copy_n(&colors[static_cast<size_t>(y) * width + left], right - left, &result.At(left - area.x, y - area.y));
  }
  return result;
}

Pixels Pixels::Resized(int newWidth, int newHeight) const {
  Pixels result(newWidth, newHeight);
  if (colors.empty()) return result;
  for (int y = 0; y < newHeight; ++y) {
    const Tap row = TapFor(y, height, newHeight);
    for (int x = 0; x < newWidth; ++x) {
      const Tap column = TapFor(x, width, newWidth);
      const auto across = [&](int sourceY) {
        return glm::mix(Premultiplied(At(column.low, sourceY)), Premultiplied(At(column.high, sourceY)), column.weight);
      };
      result.At(x, y) = Straight(glm::mix(across(row.low), across(row.high), row.weight));
    }
  }
  return result;
}

void Pixels::FlipRows() {
  if (colors.empty()) return;
  // Half the height, rounded down, leaves the middle row of an odd height in place; going on
  // further would swap rows back.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

std::optional<PixelSize> ReadPngSize(std::span<const uint8_t> png) {
  PngImage image;
  if (!image.BeginRead(png)) return std::nullopt;
  return PixelSize{static_cast<int>(image.width), static_cast<int>(image.height)};
}

std::optional<Pixels> DecodePng(std::span<const uint8_t> png) {
  PngImage image;
  if (!image.BeginRead(png)) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels(image.width, image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.colors.data(), 0, nullptr)) return std::nullopt;
  return pixels;
}

std::vector<uint8_t> EncodePng(const Pixels& pixels) {
  if (pixels.colors.empty()) return {};
  PngImage image;
  image.width = pixels.width;
  image.height = pixels.height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;  // the player is waiting
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<uint8_t> png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.colors.data(), 0, nullptr)) return {};
  // The buffer was sized for the worst case, and the write has set `size` to the bytes really
  // used.
  png.resize(size);
  png.shrink_to_fit();
  return png;
}

}  // namespace engine
