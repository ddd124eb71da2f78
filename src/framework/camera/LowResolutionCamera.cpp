#include "framework/camera/LowResolutionCamera.h"

namespace Qb::Kivo {

void LowResolutionCamera::OnStart() {
  const Node* main = World::Current().FindByTag(kMainCameraTag);
  if (!main) return;
  renderTexture = std::make_shared<RenderTarget>(width, height);
  renderTexture->filter = Filter::Point;
  main->At<Camera>().target = renderTexture;
  material = std::make_shared<Material>(shaders::kPlain);

  auto& display = GetNode().AddChild("Camera").Add<Camera>();
  display.cullingMask = 0;
  display.overlay = renderTexture;
}

}  // namespace Qb::Kivo
