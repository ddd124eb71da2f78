// A picture in memory while it is being baked. Pixels are Cairo's premultiplied
// ARGB; positions are pixels from the top left.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bake/Plan.h"

typedef struct _cairo cairo_t;

namespace bake {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// How one image is laid over another. The scale applies about the position; a negative one mirrors.
struct Placement {
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double opacity = 1;
};

class Image {
 public:
  Image() = default;
  // `fill` is 0xAARRGGBB, premultiplied.
  Image(int width, int height, uint32_t fill = 0);

  static Image FromPng(std::span<const uint8_t> png);
  Bytes ToPng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }
  std::span<const uint32_t> Pixels() const { return pixels; }
  bool operator==(const Image&) const = default;

  // The smallest box around everything that is not fully transparent.
  Box InkBox() const;
  // The box may reach outside the image, which adds a transparent margin.
  Image Cropped(Box box) const;
  Image Resized(int newWidth, int newHeight) const;

  void Draw(const Image& source, Placement at);
  // Keeps only what lies under the opaque part of `shape`.
  void Mask(const Image& shape);
  // A caption for contact sheets, centred on x with its baseline at y.
  void Caption(const std::string& text, double x, double y, double size = 18);
  // Free drawing with Cairo.
  void Paint(const std::function<void(cairo_t*)>& painter);

 private:
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// A trimmed image and where its top left corner lies relative to the origin of the drawing it came from.
struct Cutout {
  Image image;
  int x = 0, y = 0;

  Cutout Trimmed() const;
};

// A texture asset under its full name, such as "Texture_face_000".
Baked BakeTexture(std::string name, const Image& image, bool forInterface = false);

}  // namespace bake
