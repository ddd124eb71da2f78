/*
 * Collects triangles, already moved and tinted, into one vertex list, with runs that say which
 * texture, material and clip each stretch uses. Add extends the last run when the state matches
 * and opens a new one otherwise, so triangles keep the order in which they were added. Clear
 * empties both lists and sets the visible area for what follows.
 */
#include "engine/render/Batch.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// Node transforms are affine, so the matrix's last row can be left out.
Vec3 Transformed(const Mat4& transform, Vec3 point) {
  const float* m = glm::value_ptr(transform);
  // glm stores a matrix column by column, so a row is every fourth float, with the translation at
  // 12 to 14.
  const auto row = [&](int i) { return m[i] * point.x + m[4 + i] * point.y + m[8 + i] * point.z + m[12 + i]; };
  return {row(0), row(1), row(2)};
}

Color32 Tinted(Color32 c, Color32 tint) {
  return {MultiplyBytes(c.r, tint.r), MultiplyBytes(c.g, tint.g), MultiplyBytes(c.b, tint.b),
          MultiplyBytes(c.a, tint.a)};
}

}  // namespace

void Batch::Add(std::span<const Vertex> triangles, const DrawState& state) {
  const Color32 tint = ToColor32(state.tint);
  const bool clippedAway = state.clip && (state.clip->width <= 0.f || state.clip->height <= 0.f);
  if (triangles.empty() || tint.a == 0 || clippedAway) return;

  const int first = static_cast<int>(vertices.size());
  vertices.resize(first + triangles.size());
  Vertex* added = vertices.data() + first;
  bool solid = true;
  bool visible = false;
  Vec2 low(std::numeric_limits<float>::infinity()), high = -low;
  // The corners of a picture mostly share one colour, which is tinted once.
  Color32 untinted = triangles.front().color, color = Tinted(untinted, tint);
  for (const Vertex& vertex : triangles) {
    if (!(vertex.color == untinted)) color = Tinted(untinted = vertex.color, tint);
    solid &= color.a == 255;
    visible |= color.a != 0;
    const Vec3 position = Transformed(state.transform, vertex.position);
    low = {std::min(low.x, position.x), std::min(low.y, position.y)};
    high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    *added++ = {position, color, vertex.uv};
  }
  // Takes the vertices back when all are transparent or their bounds miss the view; no run has
  // counted them yet.
  if (!visible || (view && !view->Overlaps(Rect::Between(low, high)))) return vertices.resize(first);

  const int count = static_cast<int>(triangles.size());
  Run* last = runs.empty() ? nullptr : &runs.back();
  // Only the latest run may grow, since joining an earlier one would change the drawing order. Two
  // calls with 6 vertices each in the same state make one run of 12, solid only if both were.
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

void Batch::Clear(std::optional<Rect> visibleArea, std::optional<Vec2> pixelsPerUnit) {
  view = visibleArea;
  scale = pixelsPerUnit;
  vertices.clear();
  runs.clear();
}

}  // namespace engine
