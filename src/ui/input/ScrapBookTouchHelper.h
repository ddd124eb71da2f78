// Samples the gestures that move the café camera: a one-finger drag, and a pinch
// or the wheel. Every output describes the last sampled frame only. After a
// second finger it ignores drags for a moment, so that ending a pinch does not pan.
#pragma once

#include "engine/Input.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class ScrapBookTouchHelper {
 public:
  void Init();
  void UpdateData(float deltaTime);
  void ResetData();

  float GetZoom() const { return v; }
  float GetMoveX() const { return tx; }
  float GetMoveY() const { return ty; }
  float GetSceleCenterX() const { return mx; }
  float GetSceleCenterY() const { return my; }
  float GetRotate() const { return rot; }
  bool IsTouchCansel() const { return touchCancelTimer > 0; }
  // Whole degrees turned since the last call; close to 360 where the angle passes 180.
  int GetRotateDirection(Vec2 pos1, Vec2 pos2);

  Vec3 sPos{0};  // the last one-finger position, in pixels
  Vec3 sRot{0};
  float wid = 0, hei = 0;        // divide the drag
  float diag = 0;                // the screen's diagonal
  float tx = 0, ty = 0, tz = 0;  // the drag, in pixels
  float rot = 0;                 // degrees
  float mx = 0, my = 0;          // the middle of the pinch, in world units from the main camera
  float vMin = 0.5f, vMax = 2;
  float sDist = 0, nDist = 0, mDist = 0;  // between the fingers: at the last sample, and now
  Vec3 initScale{0};
  float v = 1;  // the zoom factor
  int preDegree = 0;
  float touchCancelTimer = 0;
  bool initedFlag = false;

 private:
  void SampleDrag(const Touch& touch, bool continued);
  void SamplePinch(const Touch& first, const Touch& second, bool continued);
  void SetCentre(Vec2 screen);

  // What the last sample saw. A gesture is only measured against the frame before it.
  int64_t sampledFrame = -1;
  std::vector<int> sampledFingers;
};

}  // namespace Qb::Kivo
