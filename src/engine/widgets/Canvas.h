// The root of a tree of widgets. It sizes its node to the screen and draws the
// graphics below it in tree order, over everything that cameras show. Also the
// two components that act on a whole branch: group alpha and the clip mask.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

namespace engine {

class Camera;
class GroupAlpha;
class Material;

// Decides how many screen pixels one layout unit takes. A canvas without one uses 1.
class CanvasScaler : public Component {
 public:
  enum class Mode { ConstantPixels, FollowScreen };

  float ScaleFactor(Vec2 screenSize) const;

  Mode mode = Mode::FollowScreen;
  Vec2 referenceSize{1080, 1920};
  float match = 0;  // 0 follows the screen's width, 1 its height
  float referencePixelsPerUnit = 100;
};

// A canvas inside another one only lifts its branch to its own sort order.
class Canvas : public Drawable {
 public:
  // A new node with a canvas. Its size is right at once, even if it is never switched on.
  static Canvas& Create(Node& parent, std::string name, int sortOrder = 0, Camera* camera = nullptr);

  Canvas() : Drawable(Space::Screen) {}

  // With a camera the canvas fills that camera's view of the world: one of size 9.6 gives it a scale of 0.01.
  // Without one, its world coordinates are screen pixels.
  void SetCamera(Camera* value);
  Camera* GetCamera() const;

  // The outermost canvas; this one unless it is nested.
  const Canvas& Root() const;
  float ScaleFactor() const { return Root().scaleFactor; }
  Mat4 WorldToScreen() const;
  Vec3 ScreenToWorld(Vec2 screen) const;

  // Sizes and places the node now. It happens by itself every frame.
  void FitToScreen();

  void Draw(Batch& batch) override;
  // True unless something in its branch, in an outer canvas's or on a node above it changed since Draw: a node, a
  // graphic, a group's alpha, a material's value, the glyphs' texture; or a fade was under way then.
  bool DrawsAsBefore() const override;
  Phase UpdatePhase() const override { return Phase::Last; }
  void OnEnable() override;
  void OnLateUpdate() override { FitToScreen(); }

 private:
  // Of the branches of this canvas and the canvases around it.
  uint64_t CountedChanges() const;

  Handle<Component> camera;
  float scaleFactor = 1;

  // What the last Draw depended on besides the counted changes.
  struct Drawn {
    uint64_t changes = 0;
    int glyphs = 0;
    double unscaledTime = 0;
    std::vector<std::pair<const Material*, uint64_t>> materials;  // kept by the graphics, whose change is counted
  } drawn;
};

// Fades, locks or lets taps through everything at and below its node. Nested groups multiply.
class GroupAlpha : public Component {
 public:
  GroupAlpha() = default;
  explicit GroupAlpha(float alpha) : alpha(alpha) {}

  float Alpha() const { return alpha; }
  void SetAlpha(float value);

  bool interactable = true;        // off: the controls below ignore taps but still stop them
  bool takesTaps = true;           // off: taps pass through
  bool takesTapsWhenClear = true;  // off: taps pass through while alpha is 0

 private:
  float alpha = 1;
};

// Cuts the graphics at and below its node, and the taps on them, to the node's upright bounds.
class ClipMask : public Component {};

// Screen pixels from the bottom left, for a node under a canvas. Any other node's world coordinates are taken as they
// are.
Vec2 ScreenPosition(const Node& node);  // of the middle of its rectangle
Rect ScreenBounds(const Node& node);
Vec2 ScreenToLocal(const Node& node, Vec2 screen);

}  // namespace engine
