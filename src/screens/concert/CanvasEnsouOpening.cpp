/*
 * Puts one copy of a chosen template under this overlay and reports when its tween is almost done.
 * Starting loads the templates if need be and clears the former copy; ending destroys the copy and
 * switches the overlay off.
 */
#include "screens/concert/CanvasEnsouOpening.h"

#include "engine/widgets/Tween.h"

namespace Qb::Kivo {

void CanvasEnsouOpening::ResetCanvasOrginal(bool /*isInitialize*/) {
  BindPanels({&canvasPanelWindow});
  canvasPanelWindow.CanvasFastOff();
}

void CanvasEnsouOpening::Init() {
  using Asset = EnsouOpeningDataTemplateScObject;
  if (!templateEnsouOpeningScObjList.empty()) return;
  if (const auto asset = DataAssetLibrary::Instance()->Load<Asset>(Asset::kPath)) {
    templateEnsouOpeningScObjList = asset->templates;
  }
}

void CanvasEnsouOpening::StartOpening(int index) {
  Init();
  DestroyOpening();
  goOpeningObject = &Instantiate(templateEnsouOpeningScObjList.at(index), GetNode());
  openingAnimation = goOpeningObject->Get<TweenPlayer>();
}

bool CanvasEnsouOpening::isOpeningEnd() const {
  constexpr float kNearlyOver = 0.99f;
  // With no player it counts as over, so a caller waiting for the end is not held up.
  return !openingAnimation || openingAnimation->Progress() >= kNearlyOver;
}

void CanvasEnsouOpening::EndOpening() {
  DestroyOpening();
  CanvasOff();
}

void CanvasEnsouOpening::DestroyOpening() {
  if (goOpeningObject) goOpeningObject->Destroy();
  goOpeningObject = nullptr;
  openingAnimation = nullptr;
}

}  // namespace Qb::Kivo
