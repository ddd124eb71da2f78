/*
 * Projects world points through the main camera to mark an area with a short-lived screen quad,
 * and carries a node's position from one canvas space to the other.
 */
#include "framework/util/ScreenDrawing.h"

#include <limits>

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo::Util {
namespace {

class OneFrameQuad : public Drawable {
 public:
  OneFrameQuad(Rect area, std::shared_ptr<Texture> texture)
      : Drawable(Space::Screen), area(area), texture(std::move(texture)) {
    SetSortOrder(std::numeric_limits<int>::max());
  }

  void Draw(Batch& batch) override { batch.AddQuad(area, kWholeTexture, {.texture = texture.get()}); }

 private:
  Rect area;
  std::shared_ptr<Texture> texture;
};

}  // namespace

void WorldPositionToScreenDrawGUIRect(Vec3 _v0, Vec3 _v1, std::shared_ptr<Texture> _tex) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec2 first = camera->WorldToScreen(_v0);
  const Vec2 second = camera->WorldToScreen(_v1);
  Node& node = World::Current().Top().AddChild("ScreenMark");
  // The second point may project left of or below the first, so the corners are sorted per axis.
  node.Add<OneFrameQuad>(Rect::Between(glm::min(first, second), glm::max(first, second)), std::move(_tex));
  // The node goes when the posted task runs. A handle is captured because the node may have been
  // destroyed before then.
  World::Current().Post([mark = Handle<Node>(&node)] {
    if (mark) mark->Destroy();
  });
}

Vec3 ConvertRectToWorldPoint(const Canvas& _canvas, const Node& _rect) {
  const Vec3 position = _rect.WorldPosition();
  const Vec2 screen = _canvas.WorldToScreen() * Vec4(position, 1);
  // The round trip through the screen is flat, so the depth is taken from the node.
  return {Vec2(_canvas.ScreenToWorld(screen)), position.z};
}

}  // namespace Qb::Kivo::Util
