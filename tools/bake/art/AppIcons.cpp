/*
 * Renders one square SVG at nine sizes and stores each as a PNG in an icon theme folder, comparing
 * the new bytes with those on disk before writing.
 */
#include "bake/art/AppIcons.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "bake/art/Svg.h"

namespace bake {
namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

Bytes ReadBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // A file that cannot be opened yields no bytes, so a missing icon compares unequal and gets
  // written.
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

void WriteAppIcons(const fs::path& svgFile, const fs::path& themeFolder) {
  const Svg icon = Svg::FromFile(svgFile);
  const Image whole = icon.Render(icon.OwnScale());
  if (whole.Width() != whole.Height()) throw std::runtime_error(fmt::format("{} is not square", svgFile.string()));
  for (const int size : kSizes) {
    const Bytes png = icon.Render(icon.OwnScale() * size / whole.Width()).ToPng();
    const fs::path file = themeFolder / fmt::format("{0}x{0}", size) / "apps" / "kivora.png";
    if (!std::ranges::equal(ReadBytes(file), png)) WriteBytes(file, png);
  }
}

}  // namespace bake
