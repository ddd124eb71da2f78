/*
 * Sets the scaler up from the screen's aspect ratio, taking the play display's size when the
 * caller gives none.
 */
#include "ui/fitting/CanvasScalerCustom.h"

#include "engine/render/Sprite.h"
#include "framework/util/Display.h"

namespace Qb::Kivo {

void CanvasScalerCustom::SetScalerData() { SetScalerData({Util::GetPlayDisplaySizeW(), Util::GetPlayDisplaySizeH()}); }

void CanvasScalerCustom::SetScalerData(Vec2 screenSize) {
  mode = Mode::FollowScreen;
  referencePixelsPerUnit = kPixelsPerUnit;
  referenceSize = Vec2(Util::BASE_DISPLAY_SIZE_W, Util::BASE_DISPLAY_SIZE_H);
  // 0 follows the width, 1 the height. The reference ratio is 0.5625: 1080 x 2400 gives 0.45 and
  // so 0, 1536 x 2048 gives 0.75 and so 1.
  match = screenSize.x / screenSize.y <= referenceSize.x / referenceSize.y ? 0 : 1;
}

}  // namespace Qb::Kivo
