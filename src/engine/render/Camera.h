// An orthographic view of the world, centred on its node and looking towards
// larger z. It draws the world drawables of its layers to the screen or into a
// target, through the post effects on its node.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

// The screen in its own pixels, whatever the window's size.
inline constexpr Vec2 kScreenSize{1080.f, 1920.f};

inline constexpr std::string_view kMainCameraTag = "MainCamera";

// In viewport and screen points z is the distance in front of the camera.
class Camera final : public Component {
 public:
  // In the order in which they began running.
  static const std::vector<Camera*>& Running() { return runningCameras; }

  // The first running one whose node has kMainCameraTag, or null.
  static Camera* Main();

  ~Camera() override { OnDisable(); }
  void OnEnable() override { runningCameras.push_back(this); }
  void OnDisable() override { std::erase(runningCameras, this); }

  Vec2 ViewPixels() const { return target ? target->Size() : kScreenSize; }
  Vec2 ViewSize() const;  // world units
  Mat4 WorldToCamera() const;

  // The viewport runs from (0, 0) at the bottom left to (1, 1).
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(ViewPixels(), 1.f)); }
  Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(ViewPixels(), 1.f); }

  float orthographicSize = 5.f;  // half the view's height in world units
  float nearPlane = -1000.f;     // drawables whose node lies outside this range of distances are left out
  float farPlane = 1000.f;
  LayerMask cullingMask = kAllLayers;
  int depth = 0;                             // lower ones draw first
  std::optional<Color> background = kBlack;  // none draws over what is already there
  std::shared_ptr<RenderTarget> target;      // none is the screen
  std::shared_ptr<Texture> overlay;          // stretched over the whole view, last

  // A running camera with a target draws in every step; this keeps it from doing so while nobody needs its picture.
  bool suspended = false;
  // Runs after each picture drawn into the target.
  std::function<void()> onRendered;

 private:
  static inline std::vector<Camera*> runningCameras;
};

// Sends the picture of the camera on the same node through a material. Several run in component order.
class PostEffect : public Component {
 public:
  // The material for this frame, or null to be skipped.
  virtual const Material* PrepareMaterial() = 0;
  // Whether the shader calls SceneDepth(), which costs a second drawing of the view.
  virtual bool WantsDepth() const { return false; }
};

}  // namespace engine
