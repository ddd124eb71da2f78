// The base of every component that the renderer draws. World drawables are seen
// by the cameras whose mask holds their node's layer; screen drawables (canvases)
// lie over all cameras, in screen coordinates.
#pragma once

#include "engine/render/Batch.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Screen };

// Drawing order: the sort order; then, in the world, larger z first; then the order of the scene tree.
class Drawable : public Component {
 public:
  // Called while the component is enabled and its node active, and only in frames that are drawn: game logic must
  // not depend on it.
  virtual void Draw(Batch& batch) = 0;
  Drawable* AsDrawable() final { return this; }
  // Whether Draw would add just what it added the last time. One that cannot tell says no, and is collected for every
  // frame that may be drawn. While all on the screen say yes over a hidden world, the frame is not collected at all.
  virtual bool DrawsAsBefore() const { return false; }

  Space GetSpace() const { return space; }
  int SortOrder() const { return sortOrder; }
  void SetSortOrder(int value);

 protected:
  explicit Drawable(Space space = Space::World) : space(space) {}

 private:
  const Space space;
  int sortOrder = 0;
};

}  // namespace engine
