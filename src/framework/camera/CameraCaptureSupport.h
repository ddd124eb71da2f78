// A capture rig. Its mask camera draws the café into a target that it shares with
// the capture camera; once that has had its turn, an armed capture cuts a centred
// picture out of the target. The rig draws only while a capture is armed.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class CameraCaptureSupport : public Component {
 public:
  static constexpr int CameraCaptureTextureWidthPhoto = 600;
  static constexpr int CameraCaptureTextureHeightPhoto = 400;
  static constexpr int CameraCaptureTextureWidthScrapBook = 1024;
  static constexpr int CameraCaptureTextureHeightScrapBook = 1024;
  static constexpr float wakeUpTime = 0.2f;

  // The presets of ChangeCameraCullingMaskType; any other number sees nothing.
  enum CullingType { kCafe = 0, kCafeObjects = 1, kInterface = 2, kPhotoCafe = 3 };

  // Arms one capture, taken at the end of this frame. `onCaptured` may be empty.
  void StartScreenCapture(std::function<void()> onCaptured, bool isTate, bool scrapBookMode);
  bool isNowCapture() const { return now_screen_capture_process; }
  // Hands the picture over, once; null when there is none. Unless `noscale` it is made small first.
  std::shared_ptr<Texture> GetAndRemoveCaptureTexture(bool noscale);

  void CameraEnable() { SetCamerasEnabled(true); }
  void CameraDisable() { SetCamerasEnabled(false); }
  static void ChangeCameraCullingMaskType(Camera* camera, int type);

  void SetLocalPosition(float x, float y) { GetNode().SetLocalPosition({x, y, 0}); }
  Vec3 GetLocalPosition() const { return GetNode().LocalPosition(); }
  // The mask camera's orthographic size.
  void SetFOV(float size) { camMaskTarget->orthographicSize = size; }
  float GetFOV() const { return camMaskTarget->orthographicSize; }

  void OnCreate() override;

  std::shared_ptr<RenderTarget> renderTexTargetTexture;
  std::shared_ptr<Texture> tex2dCameraCaptureTexture;
  bool isScrapBookMode = false;  // the whole café
  bool isPhotoTate = false;      // portrait
  Camera* camSSTarget = nullptr;
  Camera* camMaskTarget = nullptr;
  std::function<void()> ResultHandler;
  float awake_time = 0;
  bool now_screen_capture_process = false;

 private:
  void SetCamerasEnabled(bool enabled);
  void SetArmed(bool armed);
  PixelSize PictureSize() const;
  void OnPostRender();
};

}  // namespace Qb::Kivo
