#include "engine/render/MeshView.h"

#include "engine/scene/Node.h"

namespace engine {

void MeshView::Draw(Batch& batch) {
  batch.Add(vertices, {.texture = texture.get(), .transform = GetNode().WorldMatrix(), .material = material.get()});
}

}  // namespace engine
