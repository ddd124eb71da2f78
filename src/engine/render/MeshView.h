// Shows textured triangles in the world, in the node's own space. Its owner
// rewrites the vertices whenever the shape changes, or gives a builder and marks
// the shape stale, and the vertices are built again when they are next drawn or read.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class MeshView : public Drawable {
 public:
  void Draw(Batch& batch) override;

  // The builder fills the vertices, which it is given empty, once the shape has been marked stale. Setting or
  // clearing it leaves the vertices as they are.
  void SetBuilder(std::function<void(std::vector<Vertex>&)> value);
  void MarkStale() { stale = builder != nullptr; }
  // The vertices as they would be drawn now.
  const std::vector<Vertex>& Built();

  std::vector<Vertex> vertices;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;  // optional

 private:
  std::function<void(std::vector<Vertex>&)> builder;
  bool stale = false;
};

}  // namespace engine
