/*
 * Puts scenes on the café stage and sells photos of them as invitations. A sale starts in
 * StartPaidShare, which keeps the offer and asks for a photo; PaidShareProc then steps that photo
 * each frame and hands the finished one to CanvasSyoutai's share flow. There is one offer and one
 * photo at a time, both held by the screen.
 */
#include "screens/invitations/CanvasConcertBase.h"

#include "game/cafe/CafeController.h"
#include "game/photo/PhotoManager.h"
#include "screens/base/Cover.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {

void CanvasConcertBase::CafeScroll() { MainScreen().SampleAndScroll(); }

void CanvasConcertBase::CoverFor(std::shared_ptr<CafeData> scene) {
  // The scene is handed over before the cover starts, so it is in place for the rebuild.
  CafeController::Instance()->SetNextCafeData(std::move(scene));
  CoverScreen();
}

bool CanvasConcertBase::StageShowsNormalPlace() {
  return CafeController::IsNormalBG(CafeController::Instance()->GetNowCafeData()->bgID);
}

void CanvasConcertBase::SetConcertView(bool on, bool isNormalMode) {
  if (!on) return MainScreen().ChangeCafeNormalMode();
  MainScreen().ChangeCafeGoodsSetMode();
  CafeController::Instance()->ChangeCafeEnsouMode(isNormalMode);
  MainScreen().EnableCafeCamera();
}

bool CanvasConcertBase::CanAfford(int rainbowFeathers) {
  return OtherSave().GetPoint(PointType::kRainbow) >= rainbowFeathers;
}

void CanvasConcertBase::StartPaidShare(ShareKind kind, int price, Action endAction) {
  // The message gets endAction for both of its callbacks, and no offer or photo is begun.
  if (!CanAfford(price)) return Dialog().SetMessageTextShopNoPoint(endAction, endAction);
  offer = {kind, price, std::move(endAction)};
  PhotoManager::Instance()->OptimizePhotoDataTexture();  // or every earlier offer would keep its photo
  sharePhoto.Shoot(*ccsCafeOneCapture);
}

void CanvasConcertBase::PaidShareProc() {
  std::shared_ptr<PhotoData> photo;
  const PendingPhoto::Status status = sharePhoto.Step(photo);
  // Without a photo the share flow is not reached, so endAction has to be run here.
  if (status == PendingPhoto::Status::GivenUp) offer.endAction();
  if (status != PendingPhoto::Status::Ready) return;

  // The price is copied, so the payment does not depend on the offer still being there. Feathers
  // are taken only when the flow runs this, not when the photo is ready.
  const auto pay = [price = offer.price] {
    OtherSave().PointSub(PointType::kRainbow, price);
    Saves().SaveShared();
  };
  scCCon->GetCanvas<CanvasSyoutai>(eCanvasType::Syoutai)
      ->CallShareSaveMessage(offer.kind, offer.price, offer.endAction, *photo, /*saveSkip=*/false, "", pay);
}

}  // namespace Qb::Kivo
