/*
 * Answers box queries by gathering the colliders below the top of the current world, dropping
 * those that fail the test and sorting the rest by depth. Nothing is kept between calls, so each
 * query walks the scene again and sees it as it stands.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Test>
std::vector<BoxCollider*> Query(LayerMask layers, const Test& hits) {
  auto found = World::Current().Top().GetAllBelow<BoxCollider>();
  std::erase_if(found, [&](const BoxCollider* collider) {
    return !collider->IsRunning() || !(layers & MaskOf(collider->GetNode().Layer())) || !hits(*collider);
  });
  // A smaller z counts as nearer, and a stable sort keeps equal depths in tree order.
  std::ranges::stable_sort(found, {},
                           [](const BoxCollider* collider) { return collider->GetNode().WorldPosition().z; });
  return found;
}

}  // namespace

BoxCollider* BoxCollider::At(Vec2 point, LayerMask layers) {
  const auto found = Query(layers, [&](const BoxCollider& other) { return other.WorldBounds().Contains(point); });
  return found.empty() ? nullptr : found.front();
}

std::vector<BoxCollider*> BoxCollider::Overlapping(LayerMask layers) const {
  const Rect bounds = WorldBounds();
  return Query(layers,
               [&](const BoxCollider& other) { return &other != this && other.WorldBounds().Overlaps(bounds); });
}

Rect BoxCollider::WorldBounds() const {
  const Vec2 centre = GetNode().ToWorld({offset, 0.f});
  // A mirrored node has a negative scale: size 2 at scale -3 still gives a half of 3.
  const Vec2 half = glm::abs(size * Vec2(GetNode().WorldScale())) / 2.f;
  return Rect::Between(centre - half, centre + half);
}

}  // namespace engine
