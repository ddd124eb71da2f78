/*
 * Raises the world's drawableRevision when a sort order really changes.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/World.h"

namespace engine {

void Drawable::SetSortOrder(int value) {
  if (std::exchange(sortOrder, value) != value) ++World::Current().drawableRevision;
}

}  // namespace engine
