// Collects triangles in drawing order and groups neighbours that can go to the
// graphics device together. It touches no device itself; the renderer hands one
// to every drawable and then submits it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

// Textures and materials are borrowed until the frame has been drawn.
struct DrawState {
  const Texture* texture = nullptr;  // none draws the vertex colours
  glm::mat4 transform{1.f};          // from the vertices' space to the world, or to the screen for Space::Screen
  Color tint{1.f, 1.f, 1.f, 1.f};    // multiplies the vertex colours
  std::optional<Rect> clip;          // after the transform
  const Material* material = nullptr;
};

class Batch {
 public:
  struct Run {
    const Texture* texture;
    const Material* material;
    std::optional<Rect> clip;
    bool solid;  // no vertex is translucent
    int first;
    int count;
  };

  // Three vertices a triangle, six a quad; either winding.
  void Add(std::span<const Vertex> triangles, const DrawState& state);
  void AddQuad(const Rect& area, const Rect& uv, const DrawState& state);

  // Keeps the memory. From now on, an Add that lies wholly outside `visibleArea` is dropped. `pixelsPerUnit` is how
  // many pixels a unit of the batch's space will cover across and up on the surface it is drawn into, when known.
  void Clear(std::optional<Rect> visibleArea = std::nullopt, std::optional<Vec2> pixelsPerUnit = std::nullopt);
  std::optional<Vec2> PixelsPerUnit() const { return scale; }
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const Run> Runs() const { return runs; }

 private:
  std::vector<Vertex> vertices;
  std::vector<Run> runs;
  std::vector<Vertex> quad;
  std::optional<Rect> view;
  std::optional<Vec2> scale;
};

}  // namespace engine
