// Fixes the layouts' reference size at 1080 x 1920. They follow the width of a
// screen that is 9:16 or narrower, and the height of a broader one.
#pragma once

#include "engine/widgets/Canvas.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class CanvasScalerCustom : public CanvasScaler {
 public:
  void SetScalerData();
  void SetScalerData(Vec2 screenSize);

  void OnCreate() override { SetScalerData(); }
};

}  // namespace Qb::Kivo
