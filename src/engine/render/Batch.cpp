#include "engine/render/Batch.h"

namespace engine {

void Batch::Add(std::span<const Vertex> triangles, const DrawState& state) {
  const Color32 tint = ToColor32(state.tint);
  const bool clippedAway = state.clip && (state.clip->width <= 0.f || state.clip->height <= 0.f);
  if (triangles.empty() || tint.a == 0 || clippedAway) return;

  const int first = static_cast<int>(vertices.size());
  bool solid = true;
  bool visible = false;
  for (const Vertex& vertex : triangles) {
    const Color32 c = vertex.color;
    const Color32 color{MultiplyBytes(c.r, tint.r), MultiplyBytes(c.g, tint.g), MultiplyBytes(c.b, tint.b),
                        MultiplyBytes(c.a, tint.a)};
    solid &= color.a == 255;
    visible |= color.a != 0;
    vertices.push_back({Vec3(state.transform * glm::vec4(vertex.position, 1.f)), color, vertex.uv});
  }
  if (!visible) return vertices.resize(first);

  const int count = static_cast<int>(triangles.size());
  Run* last = runs.empty() ? nullptr : &runs.back();
  if (last && last->texture == state.texture && last->material == state.material && last->clip == state.clip) {
    last->count += count;
    last->solid &= solid;
  } else {
    runs.push_back({state.texture, state.material, state.clip, solid, first, count});
  }
}

void Batch::AddQuad(const Rect& area, const Rect& uv, const DrawState& state) {
  quad.clear();
  AppendQuad(quad, area, uv);
  Add(quad, state);
}

void Batch::Clear() {
  vertices.clear();
  runs.clear();
}

}  // namespace engine
