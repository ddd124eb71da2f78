/*
 * Keeps a picture as tightly packed premultiplied pixels and lets Cairo draw straight into that
 * memory. Drawing, masking, resizing and captions all pass through Paint, which sets up the
 * surface and flushes it afterwards. PNG stores colours that are not multiplied by alpha, so
 * reading and writing convert each pixel through ScaleColour.
 */
#include "bake/art/Image.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo only reads a surface that serves as a source, so one may be laid over constant pixels.
Surface SurfaceOver(const Image& image) {
  // The surface borrows the pixels without copying them, so the image must outlive it and keep its
  // size meanwhile.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.Pixels().data()));
  return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.Width(), image.Height(),
                                              image.Width() * sizeof(uint32_t)),
          cairo_surface_destroy};
}

uint32_t Channel(uint32_t pixel, int index) { return pixel >> (8 * index) & 0xff; }
uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }

uint32_t ScaleColour(uint32_t pixel, uint32_t times, uint32_t over) {
  if (times == over) return pixel;
  // This also keeps the division below from meeting a zero when `over` is the pixel's own alpha.
  if (Alpha(pixel) == 0) return 0;
  uint32_t result = Alpha(pixel) << 24;
  // Adding half of `over` rounds to the nearest value. A colour of 200 at alpha 128 becomes 100
  // when multiplied, and comes back as 199, so a round trip can lose a step. The limit of 255
  // matters when a channel is larger than its alpha.
  for (int i = 0; i < 3; ++i) result |= std::min(255u, (Channel(pixel, i) * times + over / 2) / over) << (8 * i);
  return result;
}

// Cairo keeps a pixel as one native 32-bit word, so in memory its bytes run blue, green, red,
// alpha on a little-endian machine. Asking libpng for the same order avoids a swap.
constexpr png_uint_32 kPixelOrder = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

}  // namespace

Image::Image(int width, int height, uint32_t fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Image Image::FromPng(std::span<const uint8_t> png) {
  png_image header{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) throw std::runtime_error(header.message);
  header.format = kPixelOrder;
  Image image(header.width, header.height);
  // A row stride of 0 tells libpng that the rows follow each other without padding, as they do in
  // `pixels`.
  if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  for (auto& pixel : image.pixels) pixel = ScaleColour(pixel, Alpha(pixel), 255);
  return image;
}

Bytes Image::ToPng() const {
  if (IsEmpty()) throw std::runtime_error("the picture is empty");
  auto straight = pixels;
  for (auto& pixel : straight) pixel = ScaleColour(pixel, 255, Alpha(pixel));
  // Unfiltered rows suit flat colours: the files are no larger, and quicker to write and to read.
  png_image header{.version = PNG_IMAGE_VERSION,
                   .width = static_cast<png_uint_32>(width),
                   .height = static_cast<png_uint_32>(height),
                   .format = kPixelOrder,
                   .flags = PNG_IMAGE_FLAG_FAST};
  // This is an upper bound, so one call is enough to write the file; the call then sets `size` to
  // the bytes really used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
  const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(size);
  if (!png_image_write_to_memory(&header, buffer.get(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(header.message);
  }
  return {buffer.get(), buffer.get() + size};
}

Box Image::InkBox() const {
  // The edges start at the opposite extremes so that the first row with ink sets them all. Right
  // and bottom are exclusive: ink in columns 3 to 5 of row 2 alone gives the box {3, 2, 3, 1}.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
    int first = 0, end = width;
    while (first < end && Alpha(row[first]) == 0) ++first;
    // Skipping a blank row also guarantees that the scan from the right meets an inked pixel and
    // stops.
    if (first == end) continue;
    while (Alpha(row[end - 1]) == 0) --end;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return bottom == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Image Image::Cropped(Box box) const {
  Image result(box.width, box.height);
  result.Draw(*this, {.x = -1.0 * box.x, .y = -1.0 * box.y});
  return result;
}

Image Image::Resized(int newWidth, int newHeight) const {
  Image result(newWidth, newHeight);
  result.Paint([&](cairo_t* cairo) {
    cairo_scale(cairo, 1.0 * newWidth / width, 1.0 * newHeight / height);
    cairo_set_source_surface(cairo, SurfaceOver(*this).get(), 0, 0);
    // Without this, smoothing at the border would blend in the transparency outside the source and
    // leave faded edges.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
  });
  return result;
}

void Image::Draw(const Image& source, Placement at) {
  if (source.IsEmpty()) return;
  Paint([&](cairo_t* cairo) {
    // Moving comes before scaling so that the position counts in target pixels, whatever the
    // scale.
    cairo_translate(cairo, at.x, at.y);
    cairo_scale(cairo, at.scaleX, at.scaleY);
    cairo_set_source_surface(cairo, SurfaceOver(source).get(), 0, 0);
    cairo_paint_with_alpha(cairo, at.opacity);
  });
}

void Image::Mask(const Image& shape) {
  Paint([&](cairo_t* cairo) {
    // Multiplies what is already there by the shape's alpha. Pixels beyond the shape's own size
    // are cleared too, since the source is transparent there.
    cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(cairo, SurfaceOver(shape).get(), 0, 0);
    cairo_paint(cairo);
  });
}

void Image::Caption(const std::string& text, double x, double y, double size) {
  Paint([&](cairo_t* cairo) {
    cairo_select_font_face(cairo, "M PLUS 2", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    cairo_set_source_rgb(cairo, 0.35, 0.27, 0.2);
    cairo_move_to(cairo, x - extents.x_advance / 2, y);
    cairo_show_text(cairo, text.c_str());
  });
}

void Image::Paint(const std::function<void(cairo_t*)>& painter) {
  if (IsEmpty()) return;
  const auto surface = SurfaceOver(*this);
  // Declared after the surface, the context is destroyed before it.
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  painter(cairo.get());
  cairo_surface_flush(surface.get());
}

Cutout Cutout::Trimmed() const {
  // A blank image trims to an empty one at the same position. Otherwise the corner moves with the
  // crop: at x 10 with ink from column 3, the result lies at 13.
  const Box ink = image.InkBox();
  return {image.Cropped(ink), x + ink.x, y + ink.y};
}

Baked BakeTexture(std::string name, const Image& image, bool forInterface) {
  return {{std::move(name), engine::AssetKind::Texture, image.ToPng()}, forInterface};
}

}  // namespace bake
