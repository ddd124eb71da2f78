/*
 * Works out the virtual screen from the real view's pixels and keeps the camera's orthographic
 * size in step with the zoom rate. Creation takes the size at zoom 1 as the base that GetZoomRate
 * compares with. Updates act only when ZoomRate has changed, so it may be written directly or
 * through SetZoom. The two routines advance zoom or rotation once a frame.
 */
#include "framework/camera/BaseCamera.h"

namespace Qb::Kivo {

void BaseCamera::OnCreate() {
  cameraObject = &GetNode().At<Camera>();
  SetVirtualSize();
  BaseOrthographicSize = SizeAt(1);
  NowOrthographicSize = SizeAt(ZoomRate);
}

void BaseCamera::OnUpdate() {
  // PrevFrameZoom begins at 0, so the first update passes at zoom 1 too and fills in the halves
  // and margins.
  if (ZoomRate == PrevFrameZoom) return;
  SetZoom(ZoomRate);
  PrevFrameZoom = ZoomRate;
  HalfWidth = VirtualWidth / 2;
  HalfHeight = VirtualHeight / 2;
  PadW = (VirtualWidth - INSCRIBED_VIRTUAL_WIDTH) / 2;
  PadH = (VirtualHeight - INSCRIBED_VIRTUAL_HEIGHT) / 2;
}

void BaseCamera::SetVirtualSize() {
  const Vec2 screen = cameraObject->ViewPixels();
  WidthRatio = screen.x / INSCRIBED_VIRTUAL_WIDTH;
  HeightRatio = screen.y / INSCRIBED_VIRTUAL_HEIGHT;
  VirtualWidth = INSCRIBED_VIRTUAL_WIDTH;
  VirtualHeight = INSCRIBED_VIRTUAL_HEIGHT;
  // The smaller ratio decides, and the other side grows. A view of 1920 x 1080 has ratios 1.14 and
  // 0.53, so the width becomes 1920 / 0.527 = 3641 and PadW 980.
  if (HeightRatio < WidthRatio || VirtualSizeFitType == ConstVirtualSizeFitTypeH) {
    VirtualWidth = screen.x / HeightRatio;
  } else if (WidthRatio < HeightRatio || VirtualSizeFitType == ConstVirtualSizeFitTypeW) {
    VirtualHeight = screen.y / WidthRatio;
  }
}

void BaseCamera::SetZoom(float zoom) {
  ZoomRate = zoom;
  if (!cameraObject) return;  // not created yet; the first update applies it
  NowOrthographicSize = SizeAt(zoom);
  cameraObject->orthographicSize = static_cast<float>(NowOrthographicSize);
}

Routine BaseCamera::SetZoomFade(float zoom, float time, std::function<void()> onEnd) {
  if (time <= 0) co_return;
  const float start = ZoomRate;
  for (const double end = Time::Now() + time; Time::Now() < end;) {
    // The weight is the share of time left, falling from 1 to 0, hence the target comes first.
    SetZoom(Lerp(zoom, start, static_cast<float>((end - Time::Now()) / time)));
    co_await NextFrame();
  }
  SetZoom(zoom);
  if (onEnd) onEnd();
}

Routine BaseCamera::SetRotation(int count, float time) {
  if (count == 0) co_return;
  const Vec3 start = GetNode().LocalRotation();
  const Vec3 target = start + Vec3(0, 0, 360.f * count);
  for (const double end = Time::Now() + time; time > 0 && Time::Now() <= end;) {
    GetNode().SetLocalRotation(Lerp(target, start, static_cast<float>((end - Time::Now()) / time)));
    co_await NextFrame();
  }
  // Whole turns end where they began, so the angle does not pile up.
  GetNode().SetLocalRotation(start);
}

}  // namespace Qb::Kivo
