// Shows textured triangles in the world, in the node's own space. Its owner
// rewrites the vertices whenever the shape changes.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class MeshView : public Drawable {
 public:
  void Draw(Batch& batch) override;

  std::vector<Vertex> vertices;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;  // optional
};

}  // namespace engine
