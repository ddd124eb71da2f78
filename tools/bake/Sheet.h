// A contact sheet: equal cells with a caption each, filled row by row.
#pragma once

#include <glm/glm.hpp>

#include "bake/art/Gallery.h"

namespace bake {

class Sheet {
 public:
  using Painter = std::function<void(Image&, Placement footPoint)>;

  static constexpr uint32_t kLawn = 0xffdbe9b4;
  static constexpr uint32_t kCream = 0xfffffaf0;

  // Write divides by columns, so it must be at least 1. A cell's height includes the 40 pixels
  // that Add reserves below the foot point for the caption.
  explicit Sheet(int columns, glm::ivec2 cell = {290, 330}, uint32_t colour = kLawn)
      : columns(columns), cell(cell), colour(colour) {}

  void Add(const std::string& caption, const Painter& painter);
  void AddFrame(Gallery& gallery, const std::string& caption, const std::string& animation, int action, int tick);
  void AddTexture(const std::string& caption, const Image& texture);

  void Write(const fs::path& file) const;

 private:
  int columns;
  glm::ivec2 cell;
  uint32_t colour;
  // In order of adding; with 3 columns, cell 4 lands in the second row, second column.
  std::vector<Image> cells;
};

}  // namespace bake
