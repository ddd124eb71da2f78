/*
 * Fits the outermost canvas to the screen and turns the graphics below a canvas into batch
 * entries. The conversions between world and screen rest on the scale and position that
 * FitToScreen last set, so it runs on enabling, on a camera change and in the late update. Draw
 * notes the counters, time and material revisions it met, and DrawsAsBefore compares them with the
 * present ones to tell whether that drawing still holds.
 */
#include "engine/widgets/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/CanvasWalk.h"
#include "engine/widgets/EventSystem.h"

namespace engine {
namespace {

constexpr float kDistanceFromCamera = 10;

// The nearest canvas above the node, as GetAbove<Canvas> finds it. Every canvas fits itself to the screen at every
// step, so this looks only at the components that draw on the screen rather than casting each one.
const Canvas* OuterCanvas(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    for (const auto& component : above->Components()) {
      const Drawable* drawable = component->AsDrawable();
      if (!drawable || drawable->GetSpace() != Space::Screen) continue;
      if (const auto* canvas = dynamic_cast<const Canvas*>(drawable)) return canvas;
    }
  }
  return nullptr;
}

}  // namespace

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
  if (mode == Mode::ConstantPixels) return 1;
  // A weighted geometric mean, so that twice as wide and half as high cancel out.
  const Vec2 ratio = screenSize / referenceSize;
  // With match 0.5, a 2160 by 960 screen against 1080 by 1920 has the ratios 2 and 0.5, and the
  // result is 1. With match 0 it is 2.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Canvas& Canvas::Create(Node& parent, std::string name, int sortOrder, Camera* camera) {
  Canvas& canvas = parent.AddChild(std::move(name)).Stretch().Add<Canvas>();
  canvas.SetSortOrder(sortOrder);
  canvas.SetCamera(camera);
  return canvas;
}

void Canvas::SetCamera(Camera* value) {
  camera = value;
  FitToScreen();
}

Camera* Canvas::GetCamera() const { return static_cast<Camera*>(camera.Get()); }

const Canvas& Canvas::Root() const {
  const Canvas* outer = OuterCanvas(GetNode());
  return outer ? outer->Root() : *this;
}

Mat4 Canvas::WorldToScreen() const {
  const Canvas& root = Root();
  const Mat4& placed = root.GetNode().WorldMatrix();
  // Where the root's world scale is 0.01 and its factor 1, a world unit is 100 pixels. Only the x
  // axis is read, so this counts on a root that is evenly scaled and not rotated.
  const float pixelsPerUnit = root.scaleFactor / placed[0].x;
  const Mat4 centred = glm::translate(Mat4(1), Vec3(Screen::kSize / 2.f, 0));
  return glm::translate(glm::scale(centred, Vec3(pixelsPerUnit, pixelsPerUnit, 0)), -Vec3(placed[3]));
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  const Canvas& root = Root();
  return root.GetNode().ToWorld(Vec3((screen - Screen::kSize / 2.f) / root.scaleFactor, 0));
}

void Canvas::FitToScreen() {
  // A nested canvas keeps its own layout; ScaleFactor asks the root, so the factor stored here is
  // not used for it.
  if (&Root() != this) return;
  Node& own = GetNode();
  const auto* scaler = own.Get<CanvasScaler>();
  scaleFactor = scaler ? scaler->ScaleFactor(Screen::kSize) : 1;
  const Vec2 size = Screen::kSize / scaleFactor;
  own.SetAnchor(Vec2(0.5f)).SetPivot(Vec2(0.5f)).SetSizeDelta(size);
  if (const Camera* view = GetCamera()) {
    // Makes size.y units as high as the camera's view, which spans twice orthographicSize.
    own.SetLocalScale(Vec3(2 * view->orthographicSize / size.y));
    own.SetWorldPosition(view->GetNode().WorldPosition() + Vec3(0, 0, kDistanceFromCamera));
  } else {
    own.SetLocalScale(Vec3(scaleFactor)).SetWorldPosition(Vec3(Screen::kSize / 2.f, 0));
  }
}

void Canvas::OnEnable() {
  GetNode().CountChanges();
  EventSystem::Ensure();
  FitToScreen();
}

uint64_t Canvas::CountedChanges() const {
  uint64_t changes = 0;
  for (const Node* node = &GetNode(); node; node = node->Parent()) changes += node->Changes();
  return changes;
}

void Canvas::Draw(Batch& batch) {
  // Noted before the walk, so that a glyph texture which grows during it makes the next comparison
  // fail and the quads are drawn anew.
  drawn.changes = CountedChanges();
  drawn.glyphs = GlyphTextureGeneration();
  drawn.unscaledTime = Time::Unscaled();
  drawn.materials.clear();
  // A nested canvas becomes around.canvas for its branch, which is skipped here and left to that
  // canvas's own Draw.
  const auto hidden = [this](const Surroundings& around) { return around.canvas != this || around.tint.a <= 0; };
  WalkGraphics(
      GetNode(), Surroundings::Below(GetNode().Parent()), hidden, [&](Graphic& graphic, const Surroundings& around) {
        const Node& holder = graphic.GetNode();
        const Color tint = around.tint * graphic.Tint();
        if (tint.a <= 0 || (around.clip && graphic.IsOutside(*around.clip, around.worldToScreen))) return;
        const Material* material = graphic.GetMaterial().get();
        if (material && (drawn.materials.empty() || drawn.materials.back().first != material)) {
          drawn.materials.emplace_back(material, material->Revision());
        }
        batch.Add(graphic.Mesh(),
                  {graphic.MeshTexture(), around.worldToScreen * holder.WorldMatrix(), tint, around.clip, material});
      });
}

bool Canvas::DrawsAsBefore() const {
  // This goes first because the material pointers below are good only while the graphics that keep
  // them are unchanged.
  if (CountedChanges() != drawn.changes || GlyphTextureGeneration() != drawn.glyphs) return false;
  // Tests the time of the last Draw, not the present: a fade that has ended since then still needs
  // one drawing of its final state.
  if (drawn.unscaledTime < World::Current().MotionEnds()) return false;
  const auto unchanged = [](const auto& used) { return used.first->Revision() == used.second; };
  return std::ranges::all_of(drawn.materials, unchanged);
}

void GroupAlpha::SetAlpha(float value) {
  if (std::exchange(alpha, value) != value) NoteChange();
}

}  // namespace engine
