/*
 * Works out rectangles and matrices. Sizes are pushed down at once: a setter calls RefreshSize,
 * which recomputes this node and, if its size changed, its children. Matrices are only marked
 * stale and are rebuilt when WorldMatrix is next read. Reads that depend on layout call
 * SettleLayout first, so that queued OnLayout calls have had their effect.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void SettleLayout() { World::Current().SettleLayout(); }

}  // namespace

template <class T>
Node& Node::Move(T& field, const T& value) {
  // Setting an equal value costs no change count and leaves the matrices valid.
  if (field != value) {
    field = value;
    NoteChange();
    InvalidateMatrix();
  }
  return *this;
}

// A stale node's descendants are always stale too.
void Node::InvalidateMatrix() {
  if (std::exchange(matrixIsStale, true)) return;
  for (const auto& child : children) child->InvalidateMatrix();
}

void Node::RefreshSize(bool pivotMoved) {
  // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give 180. With equal anchors
  // the parent's size drops out.
  const Vec2 newSize = (anchorMax - anchorMin) * parent->size + sizeDelta;
  // A moved pivot shifts the rectangle without resizing it, so the hooks are still due. The
  // children then find their sizes unchanged and stop here.
  if (std::exchange(size, newSize) == newSize && !pivotMoved) return;
  InvalidateMatrix();
  Notify(&Component::OnRectChanged);
  parent->Notify(&Component::OnChildrenChanged);
  for (const auto& child : children) child->RefreshSize();
}

// Where the pivot lies in the parent while the anchored position is zero.
Vec2 Node::AnchorPoint() const {
  // An anchor at 0 in a parent 200 wide with pivot 0.5 gives (0 - 0.5) * 200 = -100, the parent's
  // left edge.
  return parent ? (anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot) * parent->size : Vec2(0);
}

Vec2 Node::AnchoredPosition() const {
  SettleLayout();
  return offset;
}

Vec2 Node::SizeDelta() const {
  SettleLayout();
  return sizeDelta;
}

Vec2 Node::Size() const {
  SettleLayout();
  return size;
}

Rect Node::LocalRect() const {
  SettleLayout();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> Node::WorldCorners() const {
  const Rect rect = LocalRect();
  const Vec2 min = rect.Min(), max = rect.Max();
  return {ToWorld({min.x, min.y, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max.x, max.y, 0}),
          ToWorld({max.x, min.y, 0})};
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  Move(anchorMin, min).Move(anchorMax, max).RefreshSize();
  return *this;
}

Node& Node::SetPivot(Vec2 value) {
  if (pivot != value) Move(pivot, value).RefreshSize(true);
  return *this;
}

Node& Node::SetAnchoredPosition(Vec2 value) { return Move(offset, Vec3(value, offset.z)); }

Node& Node::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  RefreshSize();
  return *this;
}

Node& Node::SetSize(Vec2 value) {
  // The parent's size matters only while the anchors are apart. For a size of 150 in a parent 200
  // wide, anchors 0 and 1 need a delta of -50.
  if (anchorMin != anchorMax) SettleLayout();
  return SetSizeDelta(value - (anchorMax - anchorMin) * parent->size);
}

Node& Node::Stretch(float left, float bottom, float right, float top) {
  const Vec2 delta(-left - right, -bottom - top);
  // Margins of 10 left and 30 right in a width of 200 give a delta of -40 and a size of 160. With
  // pivot 0.5 the offset is 10 - 20 = -10, which puts the left edge at 10.
  return SetAnchors(Vec2(0), Vec2(1)).SetSizeDelta(delta).SetAnchoredPosition(Vec2(left, bottom) + delta * pivot);
}

Vec3 Node::LocalPosition() const {
  SettleLayout();
  return offset + Vec3(AnchorPoint(), 0);
}

Node& Node::SetLocalPosition(Vec3 value) {
  SettleLayout();
  return Move(offset, value - Vec3(AnchorPoint(), 0));
}

Node& Node::SetLocalScale(Vec3 value) { return Move(scale, value); }
Node& Node::SetLocalRotation(Vec3 degrees) { return Move(rotation, degrees); }
Node& Node::SetWorldPosition(Vec3 value) { return SetLocalPosition(parent->ToLocal(value)); }

const Mat4& Node::WorldMatrix() const {
  SettleLayout();
  if (!matrixIsStale) return matrix;
  // Reading the parent's matrix refreshes it first, so a fresh node never sits below a stale one.
  // InvalidateMatrix relies on this when it stops early.
  matrix = glm::translate(parent ? parent->WorldMatrix() : Mat4(1), offset + Vec3(AnchorPoint(), 0));
  // Each call multiplies on the right, so points are scaled first, then turned about z, x and y,
  // and moved last.
  if (rotation.y != 0) matrix = glm::rotate(matrix, glm::radians(rotation.y), {0, 1, 0});
  if (rotation.x != 0) matrix = glm::rotate(matrix, glm::radians(rotation.x), {1, 0, 0});
  if (rotation.z != 0) matrix = glm::rotate(matrix, glm::radians(rotation.z), {0, 0, 1});
  matrix = glm::scale(matrix, scale);
  matrixIsStale = false;
  return matrix;
}

Vec3 Node::ToLocal(Vec3 world) const {
  Mat4 forward = WorldMatrix();
  // Flat things are often given a z scale of 0, which should not make x and y unrecoverable.
  if (Vec3(forward[2]) == Vec3(0)) forward[2].z = 1;
  return glm::inverse(forward) * Vec4(world, 1);
}

}  // namespace engine
