/*
 * Moves the camera to its target in the late update and then clamps it to the background's bounds.
 * Two measurements are kept between frames: the limit, until IsTrakingRectCreate is cleared, and
 * the view's corners, until the zoom changes.
 */
#include "framework/camera/MoveCamera.h"

namespace Qb::Kivo {
namespace {

// The nearest centre from which a view of this size stays between the limits; their middle when it cannot.
float Inside(float centre, float size, float min, float max) {
  // With limits -10 and 10, a view of 6 asked to centre on 9 stops at 7, and a view of 24 rests at
  // 0. The size test also keeps clamp's lower bound from passing its upper one.
  return size >= max - min ? (min + max) / 2 : std::clamp(centre, min + size / 2, max - size / 2);
}

}  // namespace

void MoveCamera::OnStart() {
  BaseCamera::OnStart();
  Track();
}

void MoveCamera::OnLateUpdate() {
  Track();
  if (TrakingSetting.IsKeepInside) KeepInside();
}

void MoveCamera::ResetCamera(Vec3 position) {
  IsTrakingRectCreate = false;
  MoveTo(position);
}

void MoveCamera::CameraSetTrakingPosition() {
  IsTrakingRectCreate = false;
  MeasureLimit();
  Track();
}

// Keeps the camera's own depth, whatever the target's is.
void MoveCamera::MoveTo(Vec2 position) { GetNode().SetWorldPosition({position, GetNode().WorldPosition().z}); }

void MoveCamera::Track() {
  if (TrakingSetting.IsMove && TrakingSetting.TargetObject) MoveTo(TrakingSetting.TargetObject->WorldPosition());
}

void MoveCamera::KeepInside() {
  if (!MeasureLimit()) return;
  const Vec2 centre = GetNode().WorldPosition();
  const Vec2 size = ViewSize();
  MoveTo({Inside(centre.x, size.x, TrakingRect.Min().x, TrakingRect.Max().x),
          Inside(centre.y, size.y, TrakingRect.Min().y, TrakingRect.Max().y)});
  // Otherwise the target could run on past the limit, and the camera would stand still until it
  // had come all the way back.
  if (TrakingSetting.SyncCamPosToTrackPos && TrakingSetting.TargetObject) {
    TrakingSetting.TargetObject->SetWorldPosition(GetNode().WorldPosition());
  }
}

// Until the first background has loaded there is nothing to measure, and so no limit.
bool MoveCamera::MeasureLimit() {
  if (!IsTrakingRectCreate && targetBGSprite && targetBGSprite->sprite) {
    const Vec2 centre = targetBGSprite->GetNode().WorldPosition();
    const Vec2 half = targetBGSprite->WorldBounds().Size() / 2.f;
    TrakingRect = Rect::Between(centre - half, centre + half);
    IsTrakingRectCreate = true;
  }
  return IsTrakingRectCreate;
}

Vec2 MoveCamera::ViewSize() {
  // PrevZoom begins at -1, so the first call measures. Only the distance between the corners is
  // used, so moving the camera does not make them stale.
  if (ZoomRate != PrevZoom) {
    PrevZoom = ZoomRate;
    const float distance = -GetNode().LocalPosition().z;
    RectLeftBottom = cameraObject->ViewportToWorld({0, 0, distance});
    RectRightTop = cameraObject->ViewportToWorld({1, 1, distance});
  }
  return glm::abs(RectRightTop - RectLeftBottom);
}

}  // namespace Qb::Kivo
