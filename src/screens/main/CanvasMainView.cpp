// Panning and zooming the café, remembering the view, and resting its camera.
#include "engine/Screen.h"
#include "engine/Time.h"
#include "framework/camera/MoveCamera.h"
#include "game/music/CafeMusicPlayer.h"
#include "screens/controller/CanvasController.h"
#include "screens/main/CanvasMain.h"
#include "screens/menu/CanvasMenu.h"
#include "ui/input/ScrapBookTouchHelper.h"

namespace Qb::Kivo {

// Twice the orthographic size is the height of the view in world units. With a size of 5 and a
// screen 1000 pixels high, a pixel is 0.01 units, and a drag of 50 pixels to the right moves the
// target 0.5 to the left.
void CanvasMain::CafeScroll(bool isZoomEnable) {
  const ScrapBookTouchHelper& touch = *scScrapBookTouchHelper;
  // The view moves against the finger, so that the café follows it.
  const float unitsPerPixel = 2 * cameraCafeMain->orthographicSize / Screen::kHeight;
  if (const Vec3 move = -unitsPerPixel * Vec3(touch.tx, touch.ty, 0); move != Vec3(0)) {
    trTrackingTarget->SetWorldPosition(trTrackingTarget->WorldPosition() + move);
  }
  // touch.v is a factor on the present zoom, so 1 keeps it. The limits apply even when zooming is
  // off.
  SetZoom(std::clamp(scMapMoveCamera->ZoomRate * (isZoomEnable ? touch.v : 1), ZoomRateMin, ZoomRateMax));
}

// Lets another screen move the café while this one takes no input, as the trial of a place does.
// Before the helper exists it does nothing.
void CanvasMain::SampleAndScroll() {
  if (!scScrapBookTouchHelper) return;
  scScrapBookTouchHelper->UpdateData(Time::Delta());
  CafeScroll(true);
}

// Zoom changes go through here so that the camera and the music hear of the same value.
void CanvasMain::SetZoom(float zoom) {
  scMapMoveCamera->SetZoom(zoom);
  CafeMusicPlayer::Instance()->SetMainCameraZoomRate(zoom, ZoomRateMin, ZoomRateMax);
}

void CanvasMain::ResetCameraPosition(float x, float y) {
  trTrackingTarget->SetLocalPosition({x, y, trTrackingTarget->LocalPosition().z});
}

// The stored view is read on the first call only; a later one finds scSuspendResumeSave in place
// and goes back to the default view.
void CanvasMain::InitScrollData() {
  constexpr float kLargestRestoredZoom = 1;
  ResetScrollData();
  if (scSuspendResumeSave) return ResetCameraZoom();

  scSuspendResumeSave = std::make_unique<SuspendResumeSave>();
  SuspendResumeSave& stored = *scSuspendResumeSave;
  stored.Init();
  // The file has no checksum, and a view that is not a number would never show the café again.
  if (!std::isfinite(stored.GetPosX() + stored.GetPosY() + stored.GetZoom())) stored.SetPosXY(0, 0, 0);
  ResetCameraPosition(stored.GetPosX(), stored.GetPosY());
  // The restored zoom is held to 1 at most, although ZoomRateMax may allow more in play. The clamp
  // needs ZoomRateMin to be no larger than 1.
  SetZoom(std::clamp(stored.GetZoom(), ZoomRateMin, kLargestRestoredZoom));
}

void CanvasMain::ResetScrollData() {
  scScrapBookTouchHelper = std::make_unique<ScrapBookTouchHelper>();
  ResetCameraPosition(0, 0);
}

// Before InitScrollData there is no view to keep, and writing one would replace the stored view.
void CanvasMain::SeveScrollPosition() {
  if (!trTrackingTarget || !scSuspendResumeSave) return;
  const Vec3 position = trTrackingTarget->LocalPosition();
  scSuspendResumeSave->SetPosXY(position.x, position.y, scMapMoveCamera ? scMapMoveCamera->ZoomRate : 1);
  scSuspendResumeSave->SaveLoadSuspendResume(true);
}

void CanvasMain::OnPause(bool paused) {
  // A repeated report of the same state is ignored, so the view is saved once for each pause.
  if (std::exchange(m_isSuspended, paused) == paused) return;
  if (paused) return SeveScrollPosition();
  if (CanvasMenu* menu = scCCon->GetCanvasMenu()) menu->UpdateAdButtonIcon();
  EnableCafeCamera();
}

void CanvasMain::EnableCafeCamera() {
  cafeCameraEnabled = true;
  cafeCameraTimer = 0;
}

void CanvasMain::DisableCafeCamera() {
  cafeCameraEnabled = false;
  cafeCameraTimer = cafeCameraWaitTime;
}

// Switching on takes effect at the next call, as EnableCafeCamera sets the timer to 0. Switching
// off waits: from 0.5 seconds with frames of 0.2, the timer goes to 0.3, to 0.1 and to 0, and the
// third call rests the camera. Enabling it in between cancels the wait.
void CanvasMain::ProcCafeCamera(float seconds) {
  if (cameraCafeMain->IsEnabled() == cafeCameraEnabled) return;
  cafeCameraTimer = std::max(cafeCameraTimer - seconds, 0.f);
  if (cafeCameraTimer == 0) cameraCafeMain->SetEnabled(cafeCameraEnabled);
}

}  // namespace Qb::Kivo
