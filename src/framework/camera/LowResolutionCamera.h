// Makes the main camera draw a tiny picture and shows that picture over the whole
// screen with hard pixels.
#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class LowResolutionCamera : public Component {
 public:
  void OnStart() override;

  std::shared_ptr<RenderTarget> renderTexture;
  std::shared_ptr<Material> material;
  int width = 166;
  int height = 144;
};

}  // namespace Qb::Kivo
