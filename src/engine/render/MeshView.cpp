/*
 * Draws the node's triangles, first having the builder make them again if they were marked stale.
 */
#include "engine/render/MeshView.h"

#include "engine/scene/Node.h"

namespace engine {

void MeshView::Draw(Batch& batch) {
  batch.Add(Built(), {.texture = texture.get(), .transform = GetNode().WorldMatrix(), .material = material.get()});
}

void MeshView::SetBuilder(std::function<void(std::vector<Vertex>&)> value) {
  builder = std::move(value);
  // A mark left from before would make Built call a builder that may now be null.
  stale = false;
}

const std::vector<Vertex>& MeshView::Built() {
  if (stale) {
    stale = false;
    vertices.clear();
    builder(vertices);
  }
  return vertices;
}

}  // namespace engine
