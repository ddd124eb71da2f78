/*
 * Loads a drawing with librsvg and rasterises it, or one element of it, through a plane transform.
 * The library is always given a viewport as large as the viewBox, so one drawing unit is one
 * viewport pixel. That viewport starts at zero whatever the viewBox's corner is, so InkOf adds the
 * corner to what it measures and PaintOn allows for it before drawing. Render and Cut both end in
 * PaintOn and differ in how they choose the image's size and origin.
 */
#include "bake/art/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

namespace bake {
namespace {

void ThrowOn(GError* error, std::string_view subject) {
  if (!error) return;
  // The message is copied out first because freeing the error frees its text as well.
  const auto message = fmt::format("{}: {}", subject, error->message);
  g_error_free(error);
  throw std::runtime_error(message);
}

// An id as the library wants it: null stands for the whole drawing.
struct Fragment {
  explicit Fragment(const std::string& id) : text("#" + id) {}
  // The pointer refers to this object's own text, so it is valid only as long as the Fragment
  // lives.
  const char* Get() const { return text.size() > 1 ? text.c_str() : nullptr; }
  std::string text;
};

Affine About(glm::dvec2 point, const glm::dmat2& linear) {
  // Read from right to left: the point goes to the origin, the linear part applies there, and the
  // point goes back to its place.
  return Affine::Move(point) * Affine{glm::dmat3(linear)} * Affine::Move(-point);
}

}  // namespace

Affine Affine::Move(glm::dvec2 by) { return {glm::dmat3(1, 0, 0, 0, 1, 0, by.x, by.y, 1)}; }

Affine Affine::Turn(double degreesClockwise, glm::dvec2 about) {
  const double cos = std::cos(glm::radians(degreesClockwise)), sin = std::sin(glm::radians(degreesClockwise));
  // The matrix is filled column by column. With y pointing down, 90 degrees takes (1, 0) to (0,
  // 1), which is a clockwise turn on the screen.
  return About(about, {cos, sin, -sin, cos});
}

Affine Affine::Scale(glm::dvec2 by, glm::dvec2 about) { return About(about, {by.x, 0, 0, by.y}); }

std::string Affine::ToSvg() const {
  const auto& m = matrix;
  return fmt::format("matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})", m[0].x, m[0].y, m[1].x, m[1].y, m[2].x,
                     m[2].y);
}

Svg Svg::FromFile(const fs::path& file) { return FromText(ReadText(file), file); }

Svg Svg::FromText(std::string_view text, const fs::path& base) {
  GError* error = nullptr;
  GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr);
  // The base file is what relative references in the drawing are resolved against.
  GFile* baseFile = base.empty() ? nullptr : g_file_new_for_path(fs::absolute(base).c_str());
  RsvgHandle* loaded = rsvg_handle_new_from_stream_sync(stream, baseFile, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
  g_object_unref(stream);
  if (baseFile) g_object_unref(baseFile);
  ThrowOn(error, base.string());

  Svg svg;
  // From here the handle is released even if the check below throws, and copies of the Svg share
  // it.
  svg.handle.reset(loaded, g_object_unref);
  gboolean hasViewBox = false;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(loaded, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
  if (!hasViewBox) throw std::runtime_error(fmt::format("{} has no viewBox", base.string()));
  svg.viewBox = {{box.x, box.y}, {box.width, box.height}};
  return svg;
}

bool Svg::Has(const std::string& id) const { return rsvg_handle_has_sub(handle.get(), Fragment(id).Get()); }

glm::dvec2 Svg::CentreOf(const std::string& id) const {
  const Area ink = InkOf(id);
  return ink.corner + ink.size / 2.0;
}

double Svg::OwnScale() const {
  double width = 0;
  // A stated width of 200 pixels over a viewBox 100 units wide gives 2.
  return rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, nullptr) ? width / viewBox.size.x : 1;
}

Image Svg::Render(double scale, const std::string& id) const {
  Image image(std::lround(viewBox.size.x * scale), std::lround(viewBox.size.y * scale));
  PaintOn(image, id, Affine::Scale({scale, scale}) * Affine::Move(-viewBox.corner));
  return image;
}

Cutout Svg::Cut(const std::string& id, const Affine& transform) const {
  constexpr double kSlack = 2;  // for smoothed edges
  const Area ink = InkOf(id);
  // All four corners are transformed, because after a turn any of them may be the outermost.
  glm::dvec2 low = transform(ink.corner), high = low;
  for (const glm::dvec2 corner : {glm::dvec2(1, 0), glm::dvec2(0, 1), glm::dvec2(1, 1)}) {
    const auto point = transform(ink.corner + corner * ink.size);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // Rounding outwards keeps the canvas on whole pixels. Ink from 10.3 to 20.6 gives an origin of 8
  // and an end of 23, so 15 pixels, of which Trimmed removes the blank ones.
  const glm::ivec2 origin = glm::floor(low - kSlack), size = glm::ivec2(glm::ceil(high + kSlack)) - origin;
  Cutout cutout{Image(size.x, size.y), origin.x, origin.y};
  PaintOn(cutout.image, id, Affine::Move(-origin) * transform);
  return cutout.Trimmed();
}

Svg::Area Svg::InkOf(const std::string& id) const {
  const RsvgRectangle viewport{0, 0, viewBox.size.x, viewBox.size.y};
  RsvgRectangle ink{}, logical{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(handle.get(), Fragment(id).Get(), &viewport, &ink, &logical, &error);
  ThrowOn(error, id);
  return {viewBox.corner + glm::dvec2(ink.x, ink.y), {ink.width, ink.height}};
}

void Svg::PaintOn(Image& image, const std::string& id, const Affine& transform) const {
  const RsvgRectangle viewport{0, 0, viewBox.size.x, viewBox.size.y};
  // The library draws the viewBox's corner at zero, so this first moves it back to its drawing
  // coordinates, in which `transform` is expressed.
  const auto m = (transform * Affine::Move(viewBox.corner)).matrix;
  // Cairo's matrix lists the two columns of the linear part and then the shift, the same order as
  // glm's columns.
  const cairo_matrix_t matrix{m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y};
  GError* error = nullptr;
  image.Paint([&](cairo_t* cairo) {
    cairo_set_matrix(cairo, &matrix);
    rsvg_handle_render_layer(handle.get(), cairo, Fragment(id).Get(), &viewport, &error);
  });
  ThrowOn(error, id);
}

}  // namespace bake
