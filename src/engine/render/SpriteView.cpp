/*
 * Places a sprite by its node: bounds use only world position and scale, while drawing takes the
 * whole matrix.
 */
#include "engine/render/SpriteView.h"

#include "engine/scene/Node.h"

namespace engine {

Rect SpriteView::WorldBounds() const {
  const Vec2 position = GetNode().WorldPosition();
  const Vec2 scale = GetNode().WorldScale();
  const Vec2 one = position + sprite.Bounds().Min() * scale;
  const Vec2 other = position + sprite.Bounds().Max() * scale;
  // A negative scale swaps the corners: at scale -2, x from -1 to 3 becomes 2 to -6.
  return Rect::Between(glm::min(one, other), glm::max(one, other));
}

void SpriteView::Draw(Batch& batch) {
  if (!sprite) return;
  batch.AddQuad(sprite.Bounds(), sprite.Uv(),
                {.texture = sprite.texture.get(), .transform = GetNode().WorldMatrix(), .tint = color});
}

}  // namespace engine
