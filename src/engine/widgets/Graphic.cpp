/*
 * Holds what is drawn for one node and rebuilds its vertices only when they are asked for. Setters
 * merely mark the mesh stale or note a change; Mesh() later weighs the stale flag, the node's
 * rectangle and the subclass's own check, then builds and runs the modifiers. The tint stays out
 * of the vertices, so a fade leaves the mesh as it is.
 */
#include "engine/widgets/Graphic.h"

#include "engine/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Layout.h"

namespace engine {

void Graphic::SetColor(Color value) {
  if (std::exchange(color, value) != value) InvalidateMesh();
}

Color Graphic::Tint() const {
  const auto elapsed = static_cast<float>(Time::Unscaled() - tintStart);
  // With zero seconds the first test already holds, so nothing is divided by zero.
  return elapsed >= tintSeconds ? tintTo : Lerp(tintFrom, tintTo, elapsed / tintSeconds);
}

void Graphic::FadeTint(Color target, float seconds) {
  // Asking again for the same target does not restart a running fade; zero seconds gets past this
  // and ends it at once.
  if (target == tintTo && seconds > 0) return;
  // Read before the fields below change, so a fade broken off halfway continues from the colour
  // now on show.
  tintFrom = Tint();
  tintTo = target;
  tintStart = Time::Unscaled();
  tintSeconds = seconds;
  if (seconds > 0) World::Current().NoteMotionUntil(tintStart + seconds);
  if (seconds > 0 || tintFrom != target) NoteChange();
}

void Graphic::SetTintsChildren(bool value) {
  if (std::exchange(tintsChildren, value) != value) NoteChange();
}

void Graphic::SetMaterial(std::shared_ptr<Material> value) {
  if (value == material) return;
  material = std::move(value);
  NoteChange();
}

const std::vector<Vertex>& Graphic::Mesh() {
  const Rect area = GetNode().LocalRect();
  if (!meshIsStale && area == meshArea && !IsMeshOutdated()) return mesh;
  meshArea = area;
  ++meshBuilds;
  mesh.clear();
  BuildMesh(area, mesh);
  for (const auto& component : GetNode().Components()) {
    auto* modifier = dynamic_cast<MeshModifier*>(component.get());
    if (modifier && modifier->IsEnabled() && !modifier->IsDestroyed()) modifier->ModifyMesh(mesh);
  }
  meshIsStale = false;
  return mesh;
}

bool Graphic::IsOutside(const Rect& clip, const Mat4& worldToScreen) const {
  // Text and outlines may reach past the rectangle.
  constexpr float kOverflow = 400;
  const auto corners = GetNode().WorldCorners();
  const Vec2 first = worldToScreen * Vec4(corners[0], 1), opposite = worldToScreen * Vec4(corners[2], 1);
  return !Rect::Between(glm::min(first, opposite) - kOverflow, glm::max(first, opposite) + kOverflow).Overlaps(clip);
}

void Graphic::InvalidateContent() {
  InvalidateMesh();
  FitContent::Invalidate(GetNode());
}

void MeshModifier::InvalidateMesh() {
  if (auto* graphic = GetNode().Get<Graphic>()) graphic->InvalidateMesh();
}

}  // namespace engine
