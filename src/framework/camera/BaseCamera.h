// Fits the café's virtual screen of 1681 x 2048 into the real one and turns a
// zoom rate into the size of the camera on the same node.
#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class BaseCamera : public Component {
 public:
  static constexpr double INSCRIBED_VIRTUAL_WIDTH = 1681.0;
  static constexpr double INSCRIBED_VIRTUAL_HEIGHT = 2048.0;
  static constexpr double PIXELS_PER_UNIT = 100.0;

  void SetZoom(float zoom);
  // The view's size over its size at zoom 1, so the inverse of ZoomRate.
  double GetZoomRate() const { return NowOrthographicSize / BaseOrthographicSize; }
  // The bottom left corner of the inscribed screen, in virtual pixels from the centre.
  int GetOrgX() const { return static_cast<int>(PadW - HalfWidth); }
  int GetOrgY() const { return static_cast<int>(PadH - HalfHeight); }
  Camera* GetCameraObject() const { return cameraObject; }

  // Without time to take, it neither zooms nor calls `onEnd`.
  Routine SetZoomFade(float zoom, float time, std::function<void()> onEnd);
  // Spins the view `count` times and puts it back.
  Routine SetRotation(int count, float time);

  void OnCreate() override;
  void OnStart() override { SetVirtualSize(); }
  void OnUpdate() override;

  float ZoomRate = 1.f;  // 2 shows half the virtual height
  Camera* cameraObject = nullptr;
  double VirtualWidth = 0, VirtualHeight = 0;
  double HalfWidth = 0, HalfHeight = 0;
  double PadW = 0, PadH = 0;  // the margin on each side of the inscribed screen
  double WidthRatio = 0, HeightRatio = 0;
  double BaseOrthographicSize = 0, NowOrthographicSize = 0;
  double PrevFrameZoom = 0;
  int VirtualSizeFitType = 0;  // 0 keeps the whole inscribed screen in view
  int ConstVirtualSizeFitTypeW = 1;
  int ConstVirtualSizeFitTypeH = 2;  // always fits the height, cutting the sides of a tall screen

 private:
  void SetVirtualSize();
  double SizeAt(double zoom) const { return VirtualHeight / (2 * zoom) / PIXELS_PER_UNIT; }
};

}  // namespace Qb::Kivo
