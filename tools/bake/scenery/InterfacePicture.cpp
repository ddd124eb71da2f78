/*
 * Renders an SVG text to an image, after swapping its references to baked art for the art itself.
 * Textures become PNG data addresses in place, and figures become definitions that the references
 * point to, so the finished text carries its pictures within it.
 */
#include "bake/scenery/InterfacePicture.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <sstream>

#include "bake/art/Gallery.h"
#include "bake/art/Svg.h"

namespace bake {
namespace {

// The opening quote belongs to the mark, so a reference in single quotes is not found.
constexpr std::string_view kMark = "\"baked:";
constexpr auto kAnimationPrefix = Qb::Kivo::SpriteAnimFile::kAssetPrefix;
constexpr int kFigureReach = 512;  // no figure extends further from its origin

std::string DataAddress(const Image& image) {
  // GLib allocates the text, so g_free has to release it.
  const Bytes png = image.ToPng();
  const std::unique_ptr<char, decltype(&g_free)> base64(g_base64_encode(png.data(), png.size()), g_free);
  return fmt::format("data:image/png;base64,{}", base64.get());
}

// `path` is "NAME/ACTION/TICK".
Cutout Figure(Gallery& gallery, std::string path) {
  // With spaces for slashes the stream splits the path by itself. A number that is left out reads
  // as 0.
  std::ranges::replace(path, '/', ' ');
  std::string animation;
  int action = 0, tick = 0;
  std::istringstream(path) >> animation >> action >> tick;
  // The origin is in the middle of the canvas, so the offset counts from the figure's origin.
  Cutout figure{Image(2 * kFigureReach, 2 * kFigureReach), -kFigureReach, -kFigureReach};
  gallery.Draw(figure.image, animation, action, tick, {kFigureReach, kFigureReach});
  figure = figure.Trimmed();
  return figure.image.IsEmpty() ? Cutout{Image(1, 1)} : figure;  // most goods have nothing in front of the bird
}

// A texture goes straight into its reference; a figure becomes a definition, which carries its offset.
void EmbedBakedArt(std::string& svg, Gallery& gallery) {
  std::string figures;
  // Text before `at` no longer changes and `at` only grows, which makes it a unique number for the
  // definition's id.
  for (size_t at = svg.find(kMark); at != std::string::npos; at = svg.find(kMark, at + 1)) {
    const size_t start = at + kMark.size(), end = svg.find('"', start);
    const auto name = svg.substr(start, end - start);
    std::string address;
    if (name.starts_with(kAnimationPrefix)) {
      const Cutout figure = Figure(gallery, name.substr(kAnimationPrefix.size()));
      figures += fmt::format(R"(<image id="baked{}" x="{}" y="{}" width="{}" height="{}" href="{}"/>)", at, figure.x,
                             figure.y, figure.image.Width(), figure.image.Height(), DataAddress(figure.image));
      address = fmt::format("#baked{}", at);
    } else {
      address = DataAddress(gallery.Texture(name));
    }
    // Both quotes stay; what lies between them is replaced.
    svg.replace(at + 1, end - at - 1, address);
  }
  // Inserted after the loop, since a definition may follow its use and earlier insertion would
  // shift the positions.
  svg.insert(svg.rfind("</svg>"), "<defs>" + figures + "</defs>");
}

}  // namespace

bool BorrowsBakedArt(std::string_view svg) { return svg.find(kMark) != std::string_view::npos; }

Image RenderInterfacePicture(std::string svg, const fs::path& bundleFolder) {
  if (BorrowsBakedArt(svg)) {
    Gallery gallery(bundleFolder);
    EmbedBakedArt(svg, gallery);
  }
  const Svg drawing = Svg::FromText(svg);
  return drawing.Render(drawing.OwnScale());
}

}  // namespace bake
