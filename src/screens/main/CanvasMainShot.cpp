// The camera mode: framing a part of the café or all of it, and taking the picture.
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Image.h"
#include "framework/share/PictureEncoding.h"
#include "game/cafe/CafeController.h"
#include "game/photo/PhotoManager.h"
#include "screens/base/Shorthands.h"
#include "screens/main/CanvasMain.h"
#include "ui/buttons/ButtonController.h"
#include "ui/input/ScrapBookTouchHelper.h"

namespace Qb::Kivo {
namespace {

// Runs the camera mode from opening the panel to handing over a picture. While framing, a call to
// ShotProc reads the buttons, moves and scales the frame, points the capture camera at the same
// spot and polls the shutter. The shutter starts one of two routines, for the whole café or the
// framed part, and both end in OfferToSave, which leads back to framing. The frame is kept in
// layout units and converted to world units for the cameras and limits.
constexpr Vec2 kPlaceExtent{10.24f, 13.65f};  // from the middle of the background, in world units
constexpr float kSmallestFrameScale = 0.512f;
constexpr float kLargestFrameScale = 2.275f;
constexpr float kSwitchOverhang = 10;

// So much dragging or pinching is no tap, and blocks the shutter until just after the finger has lifted.
constexpr float kBlockingMove = 12;
constexpr float kBlockingZoom = 0.1f;
constexpr float kShutterBlockSeconds = 0.2f;
constexpr float kPinchTolerance = 1e-6f;

// In world units. A bird at the frame's very edge does not count as its subject, and birds stand above their seats.
constexpr float kSubjectMargin = 2;
constexpr float kBirdAboveSeat = 1.2f;
// Compared with squared distances, so the real limit is about 31.6 units.
constexpr float kFarthestSubjectSquared = 1000;
constexpr size_t kMostSubjects = 10;

}  // namespace

void CanvasMain::StartCameraMode() {
  canvasPanelTop.ResetFadeTime();
  canvasPanelTop.CanvasOff();
  canvasPanelCamera.CanvasOn();
  CameraModeChange(CameraMode::Frame);
  UpdateCameraFrame(isCamaraFlameTate);
  NextCanvasState(State::Shot);
}

void CanvasMain::LeaveCameraMode() {
  PlaySe(SeNames::se03_modori);
  canvasPanelCamera.CanvasOff();
  canvasPanelTop.CanvasOn();
  ReturnTop();
  photoManager->OptimizePhotoDataTexture();
}

// The Shot state lasts one call and only resets the frame. Coming back from saving goes straight
// to ShotFraming, so the player finds the frame where it was.
void CanvasMain::ShotProc() {
  if (GetCanvasState<State>() == State::Shot) {
    CameraModeChange(CameraMode::Frame);
    NextCanvasState(State::ShotFraming);
  } else if (GetCanvasState<State>() == State::ShotFraming) {
    ShotProcSubShot();
  }
}

void CanvasMain::ShotProcSubShot() {
  if (PollBack()) LeaveCameraMode();
  OnShotButton(Poll(eButtonUniqueType::Cafe_L2));

  // A drag that has reached the frame keeps hold of it.
  mPrevIsCameraFrameTouch = isMousePointInSelectRectTransformArea(*rectTransformCafeMain, *rectCameraFrame, false) ||
                            (mPrevIsCameraFrameTouch && Input::Get().Pointer().held);
  CameraFrameProc(mPrevIsCameraFrameTouch, *scScrapBookTouchHelper, false);
  // Skipped for the whole café, where the shot button has to keep the full size CameraModeChange
  // gave it.
  if (nowCameraMode == CameraMode::Frame) UpdateCameraFrame(isCamaraFlameTate);
  // While the finger holds the frame, the café behind it must not scroll as well.
  if (nowCameraMode == CameraMode::WholeCafe || !mPrevIsCameraFrameTouch) CafeScroll(false);

  photoManager->UpdatePhoto();
  // Comes last, so that a picture is taken with the frame as this call has left it.
  PollShutter();
}

void CanvasMain::OnShotButton(int button) {
  switch (button) {
    case kLandscape:
    case kPortrait:
      CameraModeChange(CameraMode::Frame);
      isCamaraFlameTate = button == kPortrait;
      break;
    case kWholeCafe:
      CameraModeChange(CameraMode::WholeCafe);
      break;
    case kTurnFrame:
      // Turning from the whole café both brings the frame back and changes its orientation.
      if (nowCameraMode == CameraMode::WholeCafe) CameraModeChange(CameraMode::Frame);
      isCamaraFlameTate = !isCamaraFlameTate;
      break;
    default:
      return;
  }
  PlaySe(SeNames::se02_kettei);
}

void CanvasMain::CameraModeChange(CameraMode mode) {
  nowCameraMode = mode;
  imageSwitchButton->GetNode().SetActive(mode == CameraMode::Frame);
  if (mode == CameraMode::WholeCafe) {
    imageShotButton->GetNode().SetSize(GetNode().Size()).SetLocalPosition(Vec3(0));
  } else {
    // Also runs when the frame mode is already on, so choosing an orientation recentres the frame
    // and resets its scale.
    cameraFramePosX = cameraFramePosY = 0;
    cameraFrameScale = cameraFrameScaleInit;
  }
}

Vec2 CanvasMain::FrameSize(bool isTate) const {
  return cameraFrameScale * (isTate ? Vec2(photoSizeH, photoSizeW) : Vec2(photoSizeW, photoSizeH));
}

float CanvasMain::WorldUnitsPerLayoutUnit() const {
  // The orthographic size is half the visible height, hence the factor 2. A size of 10 and a
  // layout 1000 high give 0.02 world units per layout unit.
  return 2 * cameraCafeMain->orthographicSize / rectTransformCafeMain->Size().y;
}

void CanvasMain::UpdateCameraFrame(bool isTate) {
  const Vec2 size = FrameSize(isTate);
  const Vec3 centre(cameraFramePosX, cameraFramePosY, 0);
  Node& frame = imageShotButton->GetNode();
  // The position is counted from the middle of the canvas, so the parent's own offset is taken
  // off.
  frame.SetSize(size).SetLocalPosition(centre - frame.Parent()->LocalPosition());
  // The same spot is just outside the lower right corner in both orientations.
  const float corner = (std::max(size.x, size.y) - switchImageSize * cameraFrameScale + kSwitchOverhang) / 2;
  imageSwitchButton->GetNode().SetLocalPosition(centre + Vec3(corner, -corner, 0));

  const float unit = WorldUnitsPerLayoutUnit();
  cameraCafeOneCapturePostEffect->orthographicSize = cameraFrameScale * renderTextureW * unit / 2;
  Node& rig = cameraCafeOneCapture->GetNode();
  // The frame and the café are seen by different cameras, so the position goes through the screen:
  // out of the canvas camera, into the café camera.
  const Vec2 inCafe = cameraCafeMain->ScreenToWorld(cameraCanvasMain->WorldToScreen(frame.WorldPosition()));
  rig.SetWorldPosition({inCafe, rig.WorldPosition().z});

  const Vec2 area = size * unit;
  // An area of 6 by 4.5 shrinks to 4 by 2.5, one unit off each side. One of 2 by 1.5 would turn
  // negative that way, so it is halved to 1 by 0.75.
  bocColl2DTrackingTarget->size = std::min(area.x, area.y) > kSubjectMargin ? area - kSubjectMargin : area / 2.f;
}

void CanvasMain::CameraFrameLimit(bool isTate) {
  const float unit = WorldUnitsPerLayoutUnit();
  // How far the frame's centre may be from the middle of the place. With a frame 4 units wide that
  // is 10.24 - 2 = 8.24. If the view stands at 3 and a layout unit is 0.02, x may run from -562 to
  // 262, so the limits move as the café scrolls.
  const Vec2 reach = kPlaceExtent - FrameSize(isTate) * unit / 2.f;
  const Vec2 view = cameraCafeMain->GetNode().WorldPosition();
  const Vec2 inside =
      glm::min(glm::max(Vec2(cameraFramePosX, cameraFramePosY), (-reach - view) / unit), (reach - view) / unit);
  cameraFramePosX = inside.x;
  cameraFramePosY = inside.y;
}

void CanvasMain::CameraFrameProc(bool isCameraFrameTouch, const ScrapBookTouchHelper& touchHelper, bool isBGTouchMode) {
  const Vec2 before(cameraFramePosX, cameraFramePosY);
  const Vec2 drag = isCameraFrameTouch ? Vec2(touchHelper.tx, touchHelper.ty) : Vec2(0);
  cameraFramePosX += isBGTouchMode ? -drag.x : drag.x;
  cameraFramePosY += isBGTouchMode ? -drag.y : drag.y;
  if (const float pinch = touchHelper.v - 1; std::abs(pinch) > kPinchTolerance) {
    const float height = GetNode().Size().y / Screen::kHeight;
    // The pinch is added, not multiplied: a touch value of 1.05 raises the scale by 0.05. The
    // bounds grow with the layout's height.
    cameraFrameScale = std::clamp(cameraFrameScale + pinch, height * kSmallestFrameScale, height * kLargestFrameScale);
    shotButtonCancelZoomTotal += std::abs(pinch);
  }
  // Has to follow the scaling, since a larger frame leaves less room to move.
  CameraFrameLimit(isCamaraFlameTate);

  // A drag against the edge of the place moves nothing, and is still no tap.
  const Vec2 moved = glm::max(glm::abs(Vec2(cameraFramePosX, cameraFramePosY) - before), glm::abs(drag));
  // The totals add up over calls until PollShutter clears them. A drag of 3 and 4 counts as 7, so
  // two of them make 14 and pass the limit of 12.
  shotButtonCancelMoveTotal += moved.x + moved.y;
  if (shotButtonCancelMoveTotal >= kBlockingMove || shotButtonCancelZoomTotal >= kBlockingZoom) {
    shotButtonCancel = kShutterBlockSeconds;
  }
}

bool CanvasMain::isMousePointInSelectRectTransformArea(const Node& rectCanvasMain, const Node& tempRect,
                                                       bool isWorldPosMode) {
  // Turns pixels counted from the middle of the screen into layout units, which assumes that the
  // canvas spans the screen's width.
  const float layoutUnitsPerPixel = rectCanvasMain.Size().x / Screen::kWidth;
  const Vec2 pointer = layoutUnitsPerPixel * (Input::Get().PointerPosition() - Screen::kSize / 2.f);
  const Vec2 centre = isWorldPosMode
                          ? (tempRect.WorldPosition() - rectCanvasMain.WorldPosition()) / rectCanvasMain.WorldScale().x
                          : tempRect.LocalPosition();
  return glm::all(glm::lessThanEqual(glm::abs(pointer - centre), tempRect.Size() / 2.f));
}

void CanvasMain::PollShutter() {
  const bool pressed =
      UI->GetButtonEvent(eButtonActionType::Unique) == static_cast<int>(eButtonUniqueType::Scrap_Photo);
  // The countdown stands still while the finger is down, so the block ends 0.2 seconds after it
  // lifts. A press that arrives meanwhile is dropped, and the totals are cleared for the next
  // touch.
  if (shotButtonCancel > 0) {
    if (Input::Get().Pointer().held) return;
    shotButtonCancel -= Time::Delta();
    shotButtonCancelMoveTotal = shotButtonCancelZoomTotal = 0;
    return;
  }
  if (!pressed) return;

  // ShotProc does nothing in this state, so the shutter cannot be polled again while the picture
  // is being taken and saved.
  NextCanvasState(State::ShotSaving);
  canvasPanelCamera.CanvasFastOff();
  PlaySe(SeNames::se05_shutter);
  if (nowCameraMode == CameraMode::WholeCafe) return StartCreateCafePNG();
  RefreshShotAlbumIndex();
  StartCreateCafePNGOne();
}

// Suggests the album of the bird nearest to the middle of the frame, or the free album if no bird
// qualifies.
void CanvasMain::RefreshShotAlbumIndex() {
  m_cameraAlbumIndex = photoFreeAlbumIndex;
  std::vector<BoxCollider*> inFrame = bocColl2DTrackingTarget->Overlapping();
  // Cuts the list in the order it came, before distances are compared, so these need not be the
  // nearest ten.
  inFrame.resize(std::min(inFrame.size(), kMostSubjects));

  const CafeData& scene = *CafeController::Instance()->GetNowCafeData();
  // The distance is measured to the seats, so the middle is lowered by as much as the birds stand
  // above them.
  const Vec2 middle = Vec2(cameraCafeOneCapture->GetNode().WorldPosition()) - Vec2(0, kBirdAboveSeat);
  float nearest = kFarthestSubjectSquared;
  for (const BoxCollider* collider : inFrame) {
    const auto* marker = collider->GetNode().Get<ButtonController>();
    if (!marker || marker->SelectIndex < kFirstSeat) continue;
    const int bird = scene.charaList.at(marker->SelectIndex).ID;
    const Vec2 offset = Vec2(collider->GetNode().WorldPosition()) - middle;
    if (bird < 0 || glm::dot(offset, offset) > nearest) continue;
    nearest = glm::dot(offset, offset);
    m_cameraAlbumIndex = bird;
  }
}

// Both kinds of capture share this one handle, through which StopCapture can end them.
void CanvasMain::StartCreateCafePNG() { createCafePNGRoutine = StartRoutine(CreateCafeAllPNG()); }
void CanvasMain::StartCreateCafePNGOne() { createCafePNGRoutine = StartRoutine(CreateCafeOnePNG()); }

Routine CanvasMain::CreateCafeAllPNG() {
  CameraCaptureSupport::ChangeCameraCullingMaskType(cameraCafeAllCapturePostEffect, CameraCaptureSupport::kCafe);
  ccsCafeAllCapture->StartScreenCapture({}, false, true);
  while (ccsCafeAllCapture->isNowCapture()) co_await NextFrame();
  ccsCafeAllCapture->CameraDisable();
  const auto picture = ccsCafeAllCapture->GetAndRemoveCaptureTexture(true);
  co_await EncodeAhead(picture);
  // Without photo data, the flow offers the gallery instead of an album.
  OfferToSave(picture, nullptr, photoFreeAlbumIndex);
}

Routine CanvasMain::CreateCafeOnePNG() {
  // The cache may outlive this routine and finish the photo for another screen, so its callback only leaves it here.
  const auto taken = std::make_shared<std::shared_ptr<PhotoData>>();
  const CafeController& stage = *CafeController::Instance();
  photoManager->Shot([taken](const std::shared_ptr<PhotoData>& photo) { *taken = photo; }, *ccsCafeOneCapture,
                     stage.GetPhotoDataAnimationDataList(), stage.GetNowCafeData()->bgID, isCamaraFlameTate, false);
  while (photoManager->UpdatePhoto()) co_await NextFrame();
  // Stays null if the manager finished without delivering a photo.
  const auto picture = *taken ? (*taken)->GetTexture2D(0) : nullptr;
  co_await EncodeAhead(picture);
  OfferToSave(picture, *taken, m_cameraAlbumIndex);
}

void CanvasMain::OfferToSave(std::shared_ptr<Texture> picture, std::shared_ptr<PhotoData> photo, int albumIndex) {
  const auto resumeFraming = [this] {
    NextCanvasState(State::ShotFraming);
    canvasPanelCamera.CanvasOn();
  };
  // With no picture there is nothing to ask, so framing resumes at once. Otherwise the same
  // function runs when the saving flow ends.
  if (!picture) return resumeFraming();
  CallPhotoSaveMessage(std::move(picture), resumeFraming, std::move(photo), albumIndex);
}

void CanvasMain::StopCapture() {
  if (!createCafePNGRoutine.IsRunning()) return;
  createCafePNGRoutine.Stop();
  // A stopped routine never reaches its own call to this, so the camera has to be switched off
  // here.
  ccsCafeAllCapture->CameraDisable();
}

}  // namespace Qb::Kivo
