// The café's map camera. After everything else has moved it centres its tracking
// target, and keeps the view inside the background picture.
#pragma once

#include "engine/render/SpriteView.h"
#include "framework/camera/BaseCamera.h"

namespace Qb::Kivo {

struct CameraTracking {
  bool IsMove = true;
  Handle<Node> TargetObject;
  float LateSpeed = 0;
  bool IsKeepInside = true;
  bool SyncCamPosToTrackPos = false;  // the target is pulled back with the camera
};

class MoveCamera : public BaseCamera {
 public:
  // These two also measure the background anew.
  void ResetCamera(Vec3 position);
  void CameraSetTrakingPosition();
  void SetTrakingTarget(Node* target) { TrakingSetting.TargetObject = target; }

  Phase UpdatePhase() const override { return Phase::Cameras; }
  void OnStart() override;
  void OnLateUpdate() override;

  CameraTracking TrakingSetting;
  SpriteView* targetBGSprite = nullptr;
  Vec3 TrakingSpeed{0};
  bool IsTrakingRectCreate = false;
  Rect TrakingRect;  // the limit
  float PrevZoom = -1;
  Vec3 RectLeftBottom{0}, RectRightTop{0};  // the view's corners when the zoom last changed

 private:
  void MoveTo(Vec2 position);
  void Track();
  void KeepInside();
  bool MeasureLimit();
  Vec2 ViewSize();
};

}  // namespace Qb::Kivo
