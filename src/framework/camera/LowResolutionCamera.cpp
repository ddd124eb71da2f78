/*
 * Redirects the main camera into a small point-filtered target at start and adds a child camera to
 * show it.
 */
#include "framework/camera/LowResolutionCamera.h"

namespace Qb::Kivo {

void LowResolutionCamera::OnStart() {
  Camera* main = Camera::Main();
  if (!main) return;
  renderTexture = std::make_shared<RenderTarget>(width, height);
  renderTexture->filter = Filter::Point;
  main->target = renderTexture;
  material = std::make_shared<Material>(shaders::kPlain);

  auto& display = GetNode().AddChild("Camera").Add<Camera>();
  // It sees no layer and so shows only the overlay.
  display.cullingMask = 0;
  display.overlay = renderTexture;
}

}  // namespace Qb::Kivo
