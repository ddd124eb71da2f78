/*
 * Asks PhotoManager for a photo and hands it over from the caller's own frame loop. Shoot and
 * Request both set up the slot `arrival` through Expect, and the manager's callback fills it. Step
 * polls the slot until there is a photo or the wait runs out, and then empties it.
 */
#include "screens/invitations/PendingPhoto.h"

#include "framework/share/PictureEncoding.h"
#include "game/cafe/CafeController.h"
#include "game/photo/PhotoManager.h"

namespace Qb::Kivo {

auto PendingPhoto::Expect() {
  frames = 0;
  encoding.reset();
  arrival = std::make_shared<std::shared_ptr<PhotoData>>();
  // The hold is weak: a newer request or Cancel drops the slot, and the old callback then writes
  // nowhere.
  return [awaited = std::weak_ptr(arrival)](const std::shared_ptr<PhotoData>& photo) {
    if (const auto place = awaited.lock()) *place = photo;
  };
}

void PendingPhoto::Shoot(const CameraCaptureSupport& rig) {
  const CafeController& stage = *CafeController::Instance();
  PhotoManager::Instance()->Shot(Expect(), rig, stage.GetPhotoDataAnimationDataList(), stage.GetNowCafeData()->bgID,
                                 /*isTate=*/false, /*isAll=*/true);
}

void PendingPhoto::Request(std::shared_ptr<PhotoData> photo) {
  PhotoManager::Instance()->AddPhoto(std::move(photo), Expect());
}

PendingPhoto::Status PendingPhoto::Step(std::shared_ptr<PhotoData>& photo) {
  if (!arrival) return Status::Idle;
  PhotoManager::Instance()->UpdatePhoto();
  // Only calls without a photo are counted. A limit of 3 would give Waiting twice and give up on
  // the third.
  if (!*arrival && ++frames < CafeController::kMaxWaitFrames) return Status::Waiting;
  if (*arrival && use == Use::Sharing) {
    if (!encoding) encoding = EncodeAhead((*arrival)->GetTexture2D(0));
    if (encoding->Step()) return Status::Waiting;
  }
  encoding.reset();
  photo = *std::exchange(arrival, nullptr);
  return photo ? Status::Ready : Status::GivenUp;
}

}  // namespace Qb::Kivo
