/*
 * Takes one picture for each request. StartScreenCapture wakes both cameras, and the capture
 * camera's render callback reads the shared target, cuts out the picture, puts the rig back to
 * sleep and calls the handler. The picture then waits in the component until
 * GetAndRemoveCaptureTexture collects it or a later capture replaces it.
 */
#include "framework/camera/CameraCaptureSupport.h"

#include "framework/camera/Layers.h"

namespace Qb::Kivo {
namespace {

constexpr PixelSize kSmallWholeCafe{960, 540};
constexpr PixelSize kSmallPhoto{300, 200};

}  // namespace

void CameraCaptureSupport::OnCreate() {
  awake_time = static_cast<float>(Time::Now());
  camSSTarget->onRendered = Guard([this] { OnPostRender(); });
  // Passes the flag on to the cameras, which therefore stay suspended until a capture is armed.
  SetArmed(now_screen_capture_process);
}

void CameraCaptureSupport::StartScreenCapture(std::function<void()> onCaptured, bool isTate, bool scrapBookMode) {
  CameraEnable();
  ResultHandler = std::move(onCaptured);
  isPhotoTate = isTate;
  isScrapBookMode = scrapBookMode;
  SetArmed(true);
}

void CameraCaptureSupport::OnPostRender() {
  if (!now_screen_capture_process) return;
  Pixels drawn = camSSTarget->target->ReadPixels();
  const auto [width, height] = PictureSize();
  // An odd spare row goes before the area: 541 rows drawn and 400 wanted give a bottom of 70 and a
  // y of 71.
  const int bottom = (drawn.height - height) / 2;
  const PixelRect area{(drawn.width - width) / 2, drawn.height - bottom - height, width, height};
  const bool isWhole = area == PixelRect{0, 0, drawn.width, drawn.height};
  tex2dCameraCaptureTexture = Texture::FromPixels(isWhole ? std::move(drawn) : drawn.Cropped(area));
  // Disarming comes before the handler; done afterwards, it would cancel a capture that the
  // handler had just armed.
  SetArmed(false);
  CameraDisable();
  if (const auto handler = ResultHandler) handler();  // a copy, since it may arm the next capture
}

std::shared_ptr<Texture> CameraCaptureSupport::GetAndRemoveCaptureTexture(bool noscale) {
  auto texture = std::exchange(tex2dCameraCaptureTexture, nullptr);
  if (!texture || noscale) return texture;
  // The mode is that of the latest request, so collect a picture before arming a capture of the
  // other kind.
  const auto [width, height] = isScrapBookMode ? kSmallWholeCafe : kSmallPhoto;
  return Texture::FromPixels(texture->ReadPixels().Resized(width, height));
}

void CameraCaptureSupport::ChangeCameraCullingMaskType(Camera* camera, int type) {
  constexpr LayerMask kPresets[] = {Layers::kLiveCafe, MaskOf(Layers::CafeOBJ), MaskOf(Layers::UI), Layers::kPhotoCafe};
  camera->cullingMask = type >= 0 && type < std::ssize(kPresets) ? kPresets[type] : 0;
}

void CameraCaptureSupport::SetCamerasEnabled(bool enabled) {
  camSSTarget->SetEnabled(enabled);
  camMaskTarget->SetEnabled(enabled);
}

void CameraCaptureSupport::SetArmed(bool armed) {
  now_screen_capture_process = armed;
  camSSTarget->suspended = camMaskTarget->suspended = !armed;
}

PixelSize CameraCaptureSupport::PictureSize() const {
  if (isScrapBookMode) return {CameraCaptureTextureWidthScrapBook, CameraCaptureTextureHeightScrapBook};
  // Portrait swaps the two sides, giving 400 x 600.
  if (isPhotoTate) return {CameraCaptureTextureHeightPhoto, CameraCaptureTextureWidthPhoto};
  return {CameraCaptureTextureWidthPhoto, CameraCaptureTextureHeightPhoto};
}

}  // namespace Qb::Kivo
