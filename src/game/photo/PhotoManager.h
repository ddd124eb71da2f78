// The cache of photo images. It renders one photo at a time, since each borrows the
// café stage, and keeps only what the screen in front still shows.
#pragma once

#include "framework/camera/CameraCaptureSupport.h"
#include "framework/managers/SingletonComponent.h"
#include "game/photo/PhotoData.h"

namespace Qb::Kivo {

class PhotoManager : public SingletonComponent<PhotoManager> {
 public:
  using Objects = std::vector<PhotoData::AnimationData>;

  // A new photo, dated now and framed as the rig stands, or as given.
  void Shot(PhotoCallback createdCallback, const CameraCaptureSupport& captureComponent, Objects objects, int bgNo,
            bool isTate, bool isAll);
  void Shot(PhotoCallback createdCallback, Objects objects, int bgNo, bool isTate, bool isAll, float x, float y,
            float z, float size);

  // Asks for a photo's image and returns its index in the cache. A cached photo with an equal setting stands in for
  // it, and is the one that the callback gets: at once if it is rendered.
  int AddPhoto(std::shared_ptr<PhotoData> photo, PhotoCallback createdCallback = {});

  // Screens that show photos call this every frame. True while one is waiting or rendering.
  bool UpdatePhoto(std::span<const Sprite> decorationSprites = {});

  // Drops every photo that `reAdd` does not add again.
  void OptimizePhotoDataTexture(const std::function<void()>& reAdd = {});
  void ClearNonCreatedPhotoData();
  void DeletePhotoDataTexture(bool reloadFlag);
  // With `reloadFlag` the photo can be rendered again.
  static void DeletePhotoDataTextureOne(PhotoData& photo, bool reloadFlag);
  void StopcreateRoutine() { std::exchange(createRoutine, {}).Stop(); }
  void SetPhotoCameraCaptureSupportScript(CameraCaptureSupport* captureComponent) { ccsScript = captureComponent; }

  void OnDestroy() override { DeletePhotoDataTexture(false); }

  Handle<CameraCaptureSupport> ccsScript;  // the stage's photo rig
  std::vector<std::shared_ptr<PhotoData>> photoDataList;
  RoutineHandle createRoutine;
};

}  // namespace Qb::Kivo
