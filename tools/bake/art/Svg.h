// An SVG drawing that can be rasterised whole or one element at a time. It needs
// a viewBox, whose units are pixels at scale 1. One object serves one thread.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "bake/art/Image.h"

typedef struct _RsvgHandle RsvgHandle;

namespace bake {

// A plane transform in the drawing's units, y down. `a * b` applies b first.
struct Affine {
  static Affine Move(glm::dvec2 by);
  static Affine Turn(double degreesClockwise, glm::dvec2 about = {});
  static Affine Scale(glm::dvec2 by, glm::dvec2 about = {});

  Affine operator*(const Affine& other) const { return {matrix * other.matrix}; }
  glm::dvec2 operator()(glm::dvec2 point) const { return matrix * glm::dvec3(point, 1); }
  // As the value of a transform attribute.
  std::string ToSvg() const;

  glm::dmat3 matrix{1};
};

// Failures throw std::runtime_error.
class Svg {
 public:
  // The drawing may refer to files in its own folder and below it.
  static Svg FromFile(const fs::path& file);
  static Svg FromText(std::string_view text, const fs::path& base = {});

  // Ids are given without "#".
  bool Has(const std::string& id) const;
  // The middle of an element, in the drawing's units: a small circle marks a point.
  glm::dvec2 CentreOf(const std::string& id) const;

  // The scale at which the drawing has the pixel width that it states; 1 when it states none.
  double OwnScale() const;

  // The whole viewBox, or only the element `id` in its place there.
  Image Render(double scale = 1, const std::string& id = {}) const;
  // One element (everything, when `id` is empty), transformed and trimmed. It must lie inside the viewBox.
  Cutout Cut(const std::string& id, const Affine& transform = {}) const;

 private:
  struct Area {
    glm::dvec2 corner, size;
  };

  Area InkOf(const std::string& id) const;
  void PaintOn(Image& image, const std::string& id, const Affine& transform) const;

  std::shared_ptr<RsvgHandle> handle;
  Area viewBox;
};

}  // namespace bake
