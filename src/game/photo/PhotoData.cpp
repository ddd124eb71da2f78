#include "game/photo/PhotoData.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureNeeds.h"
#include "framework/camera/CameraCaptureSupport.h"
#include "framework/system/QbLib_System.h"
#include "game/cafe/CafeController.h"

namespace Qb::Kivo {

std::string PhotoData::GetDateString() const {
  return QbLib_System::ConvertToDateString(
      QbLib_System::ConvertCurrentTimeMillisToTimezoneLocalTime(photoSetting.shotTime));
}

void PhotoData::DestroyTexture2DAndSprite() {
  photoSprite = {};
  photoTexture = {};
}

Routine PhotoData::CreateCapturePicture(CameraCaptureSupport& capture) { return Render(shared_from_this(), &capture); }

Routine PhotoData::Render(std::shared_ptr<PhotoData> photo, Handle<CameraCaptureSupport> capture) {
  const PhotoSetting& setting = photo->photoSetting;
  photo->DestroyTexture2DAndSprite();
  photo->state = State::Creating;
  capture->camSSTarget->SetEnabled(true);
  capture->SetLocalPosition(setting.cameraX, setting.cameraY);
  capture->SetFOV(setting.cameraFOV);
  photo->updateCafeRoutine = CafeController::Instance()->UpdateCafeAsync(
      CafeController::CreateCafeDataFromPhotoSetting(setting), true, false, false);

  // The cache outlives the stage. When the stage goes, the photo waits for another turn.
  while (capture && photo->updateCafeRoutine.Step()) co_await NextFrame();
  co_await NextFrame();
  // Decoding a place and a dozen atlases would hold up the screen for many frames.
  std::shared_ptr<const TextureLoad> pictures;
  if (capture) pictures = Renderer::Preload(World::Current(), *capture->camMaskTarget);
  while (capture && !pictures->IsDone()) co_await NextFrame();
  if (capture) {
    capture->StartScreenCapture(nullptr, setting.photoType == PhotoSetting::kPortrait,
                                setting.photoType == PhotoSetting::kWholeCafe);
  }
  while (capture && capture->isNowCapture()) co_await NextFrame();
  photo->SetUpdateCafeRoutineNull();
  if (!capture) co_return photo->SetStatePhotoNone();

  photo->photoTexture[0] = capture->GetAndRemoveCaptureTexture(true);
  photo->photoSprite[0] = Sprite::Of(photo->photoTexture[0], {0, 0});
  photo->Finish();
}

void PhotoData::SetDecorationSprite(std::span<const Sprite> decorationSprites) {
  const int index = photoSetting.bgNo;
  photoSprite.fill(index >= 0 && index < std::ssize(decorationSprites) ? decorationSprites[index] : Sprite{});
  photoTexture.fill(photoSprite[0].texture);
  Finish();
}

// The state comes first, so that a callback may ask for this photo again or thin the cache.
void PhotoData::Finish() {
  state = State::Created;
  const auto self = shared_from_this();
  for (const PhotoCallback& callback : std::exchange(actionCreatedMethod, {})) callback(self);
}

}  // namespace Qb::Kivo
