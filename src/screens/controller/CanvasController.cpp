/*
 * Switches screens on and off and passes pictures and flicks on to them. Turning a screen off only
 * begins its leaving: the node stays active while MyUpdate returns true and is deactivated after
 * that.
 */
#include "screens/controller/CanvasController.h"

#include "framework/assets/TextureCacheManager.h"
#include "screens/base/Pictures.h"

namespace Qb::Kivo {

void CanvasController::ChangeCanvasEnable(eCanvasType canvasType) {
  for (int index = 0; index < kCanvasTypeCount; ++index) {
    ChangeCanvasEnableOne(scCanvasList[index], index == static_cast<int>(canvasType));
  }
}

void CanvasController::ChangeCanvasEnableOne(CanvasBase* cb, bool onFlag) {
  if (!cb) return;
  // A screen that is leaving needs its node for the fade.
  if (onFlag || !cb->isCanvasOffEnd()) cb->GetNode().SetActive(true);
  onFlag ? cb->CanvasOn() : cb->CanvasOff();
}

bool CanvasController::GetCanvasEnableFlag(eCanvasType canvasType) const {
  // An absent screen counts as off.
  const CanvasBase* screen = GetCanvas(canvasType);
  return screen && screen->canvasEnable;
}

void CanvasController::CanvasMyUpdate(CanvasBase* cb, float dt, bool isUISkip) {
  // False means that the screen has finished with its node. ChangeCanvasEnableOne activates the
  // node again when the screen is next switched on.
  if (cb && !cb->MyUpdate(dt, isUISkip, false)) cb->GetNode().SetActive(false);
}

int CanvasController::GetFlickCheckInt(bool isShortMode) {
  // The check has to run first, since it brings the state read below up to date.
  flickCheck.CheckProc(isShortMode);
  switch (flickCheck.getFlickState()) {
    case FlickChecker::RIGHT:
      return kFlickRight;
    case FlickChecker::LEFT:
      return kFlickLeft;
    default:
      return kNoFlick;
  }
}

void CanvasController::LoadAATexture(const std::string& texName, Image& image, Node* goActiveObject) {
  // The picture may arrive after the node is gone, hence a handle that is tested on arrival. The
  // flag passed in is ignored.
  LoadPicture(image, "Texture_" + texName, Fit::NativeSize, [node = Handle<Node>(goActiveObject)](bool) {
    if (node) node->SetActive(true);
  });
}

void CanvasController::LoadAATextureGoods(const std::string& texName, Image& rawimage, int aniType,
                                          Node* goActiveObject) {
  rawimage.SetUvRect({0, 0, aniType != 0 ? 0.5f : 1.f, 1});
  LoadAATexture(texName, rawimage, goActiveObject);
}

bool CanvasController::isLoadAATextureWaiting() {
  return TextureCacheManager::Instance()->aaLoadSupportTexture.isLoadWaiting();
}

}  // namespace Qb::Kivo
