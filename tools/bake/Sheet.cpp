/*
 * Paints each added picture into a cell of its own at once and keeps it until Write lays all cells
 * out in a grid and saves them as a PNG.
 */
#include "bake/Sheet.h"

namespace bake {

void Sheet::Add(const std::string& caption, const Painter& painter) {
  constexpr double kCaptionHeight = 40, kBaseline = 10;
  // The painter must not add cells itself: if the vector grew, this reference would dangle.
  Image& image = cells.emplace_back(cell.x, cell.y, colour);
  painter(image, {.x = cell.x / 2.0, .y = cell.y - kCaptionHeight});
  image.Caption(caption, cell.x / 2.0, cell.y - kBaseline);
}

void Sheet::AddFrame(Gallery& gallery, const std::string& caption, const std::string& animation, int action, int tick) {
  Add(caption, [&](Image& image, Placement at) { gallery.Draw(image, animation, action, tick, at); });
}

void Sheet::AddTexture(const std::string& caption, const Image& texture) {
  Add(caption, [&](Image& image, Placement at) {
    image.Draw(texture, {.x = at.x - texture.Width() / 2, .y = at.y - texture.Height()});
  });
}

void Sheet::Write(const fs::path& file) const {
  // Rounds the rows up: 7 cells in 3 columns need (7 + 2) / 3 = 3.
  Image sheet(columns * cell.x, (cells.size() + columns - 1) / columns * cell.y, colour);
  for (int i = 0; i < std::ssize(cells); ++i) {
    sheet.Draw(cells[i], {.x = 1.0 * (i % columns * cell.x), .y = 1.0 * (i / columns * cell.y)});
  }
  WriteBytes(file, sheet.ToPng());
}

}  // namespace bake
