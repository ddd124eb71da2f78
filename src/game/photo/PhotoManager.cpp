/*
 * Queues photos for rendering and hands out their images. Shooting or adding puts a photo in one
 * list, and repeated calls of UpdatePhoto start the first one that is not yet created, so photos
 * are drawn in list order and one in progress holds back those behind it. Callbacks wait on the
 * photo itself until its image exists.
 */
#include "game/photo/PhotoManager.h"

#include "framework/system/QbLib_System.h"

namespace Qb::Kivo {

using Setting = PhotoData::PhotoSetting;

void PhotoManager::Shot(PhotoCallback createdCallback, const CameraCaptureSupport& captureComponent, Objects objects,
                        int bgNo, bool isTate, bool isAll) {
  const Vec3 at = captureComponent.GetLocalPosition();
  Shot(std::move(createdCallback), std::move(objects), bgNo, isTate, isAll, at.x, at.y, at.z,
       captureComponent.GetFOV());
}

void PhotoManager::Shot(PhotoCallback createdCallback, Objects objects, int bgNo, bool isTate, bool isAll, float x,
                        float y, float /*z*/, float size) {
  // Counts only when isAll is false; a whole-café shot ignores the orientation.
  const Setting::Type framed = isTate ? Setting::kPortrait : Setting::kLandscape;
  auto photo = std::make_shared<PhotoData>();
  photo->SetPhotoSetting({.cameraX = x,
                          .cameraY = y,
                          .cameraFOV = size,
                          .photoType = isAll ? Setting::kWholeCafe : framed,
                          .bgNo = bgNo,
                          .shotTime = QbLib_System::currentTimeMillisProtectSupport(),
                          .animetionDataList = std::move(objects)});
  AddPhoto(std::move(photo), std::move(createdCallback));
}

int PhotoManager::AddPhoto(std::shared_ptr<PhotoData> photo, PhotoCallback createdCallback) {
  // A damaged setting may hold a NaN and so not even equal itself.
  const auto equal = std::ranges::find_if(photoDataList, [&](const auto& cached) {
    return cached == photo || cached->PhotoSettingEquals(photo->photoSetting);
  });
  const auto index = static_cast<int>(equal - photoDataList.begin());
  if (equal == photoDataList.end()) photoDataList.push_back(photo);
  // From here on the cached object replaces the one passed in. If an equal photo sits at index 2,
  // the callback gets that photo and 2 is returned.
  photo = photoDataList[index];
  // Clearing the mark is what saves a photo that is added again while OptimizePhotoDataTexture
  // runs.
  photo->delFlag = false;
  if (photo->isPhotoCreated()) {
    createdCallback(photo);
  } else {
    photo->AddCreatedAction(std::move(createdCallback));
  }
  return index;
}

bool PhotoManager::UpdatePhoto(std::span<const Sprite> decorationSprites) {
  const auto next = std::ranges::find_if_not(photoDataList, &PhotoData::isPhotoCreated);
  if (next == photoDataList.end()) return false;
  PhotoData& photo = **next;
  if (photo.isPhotoCreating()) return true;
  // A decoration needs no stage: it is finished within this call, callbacks included. Without
  // sprites it takes the stage path like other photos.
  if (!decorationSprites.empty() && photo.photoSetting.photoType >= Setting::kFirstDecoration) {
    photo.SetDecorationSprite(decorationSprites);
  } else if (ccsScript) {
    createRoutine = StartRoutine(photo.CreateCapturePicture(*ccsScript));
  }
  // Also true when there is no rig: the photo then stays in None and is tried again on the next
  // call.
  return true;
}

void PhotoManager::OptimizePhotoDataTexture(const std::function<void()>& reAdd) {
  for (const auto& photo : photoDataList) photo->delFlag = true;
  if (reAdd) reAdd();
  // Stopped before the images are dropped, so the routine cannot go on filling a photo that is
  // being reset. A photo caught in Creating goes back to None even if it is kept; left in
  // Creating, it would hold up the queue with no routine to finish it.
  StopcreateRoutine();
  for (const auto& photo : photoDataList) {
    if (photo->delFlag || photo->isPhotoCreating()) DeletePhotoDataTextureOne(*photo, true);
  }
  std::erase_if(photoDataList, [](const auto& photo) { return photo->delFlag; });
}

// Drops what is still waiting; a photo being rendered or already created stays.
void PhotoManager::ClearNonCreatedPhotoData() {
  std::erase_if(photoDataList, [](const auto& photo) { return photo->isPhotoNone(); });
}

void PhotoManager::DeletePhotoDataTexture(bool /*reloadFlag*/) {
  for (const auto& photo : photoDataList) DeletePhotoDataTextureOne(*photo, false);
  StopcreateRoutine();
}

void PhotoManager::DeletePhotoDataTextureOne(PhotoData& photo, bool reloadFlag) {
  photo.SetUpdateCafeRoutineNull();
  photo.DestroyTexture2DAndSprite();
  if (reloadFlag) photo.SetStatePhotoNone();
}

}  // namespace Qb::Kivo
