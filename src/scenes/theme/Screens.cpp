/*
 * Adds the interface's camera, which renders the UI layer alone.
 */
#include "scenes/theme/Screens.h"

#include "engine/render/Camera.h"
#include "framework/camera/Layers.h"

namespace Qb::Kivo::theme {

Camera& AddUiCamera(Node& top) {
  constexpr int kAfterTheCafe = 100;
  auto& camera = top.AddChild("UICamera").Add<Camera>();
  // Half the view's height: 1920 units x 0.01 / 2.
  camera.orthographicSize = 9.6f;
  camera.cullingMask = MaskOf(Layers::UI);
  camera.depth = kAfterTheCafe;
  camera.background.reset();
  return camera;
}

}  // namespace Qb::Kivo::theme
