// The café screen, pinned under every other one. It pans the café, turns taps on it
// into actions and catches it up behind a fade. It also hosts the camera mode, the
// reveal of what a bird has brought, the daily stamp card and the crow's offer.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "framework/system/SuspendResumeSave.h"
#include "screens/base/CanvasBase.h"
#include "screens/base/ConnectionDots.h"
#include "screens/base/PointCounters.h"

namespace engine {
class BoxCollider;
class Camera;
class Image;
class Texture;
class TweenPlayer;
}  // namespace engine

namespace Qb::Kivo {

class CameraCaptureSupport;
class CanvasLocalAd;
class MoveCamera;
class PhotoData;
class PhotoManager;
class ScrapBookTouchHelper;
struct GoodsData;

class CanvasMain : public CanvasBase, public ConnectionDots {
 public:
  using Action = std::function<void()>;

  enum class State {
    Top = 0,
    TopIdle = 1,
    InvitationNotice = 2,

    Update = 400,
    UpdateCovering = 402,
    UpdateBuild = 404,
    UpdateBuilding = 405,
    UpdateConnect = 450,
    UpdateConnecting = 451,
    UpdateEnd = 495,

    Reload = 500,
    ReloadWaiting = 501,

    Reveal = 700,
    RevealLoading = 701,
    RevealAppearing = 705,
    RevealShown = 709,
    RevealWaitForTap = 720,
    RevealHop = 721,
    RevealHopping = 722,
    RevealGive = 729,
    RevealDialog = 730,
    RevealEnd = 750,

    Shot = 800,
    ShotFraming = 801,
    ShotSaving = 805,
    ShotChoosingAlbum = 830,

    Stamp = 900,
    StampPressing = 901,
    StampWaitForClose = 902,
    StampFadingOut = 903,
  };

  // The values of the buttons in Map_L1, in Etc_Menu and in Cafe_L2.
  enum TopButton { kCamera = 1, kGiftLog = 2, kInvitations = 3, kShop = 4, kTestPanel = 90, kRebuild = 91 };
  static constexpr int kMenuButton = 0;
  enum ShotButton { kLandscape = 1, kPortrait = 2, kWholeCafe = 3, kTurnFrame = 4 };

  enum class CameraMode { Frame = 0, WholeCafe = 1 };

  static constexpr float ZoomRateMin = 0.75f;
  static constexpr float ZoomRateMax = 2.f;
  static constexpr float renderTextureW = 1024;
  static constexpr float photoSizeW = 600;
  static constexpr float photoSizeH = 400;
  static constexpr float switchImageSize = 122;
  static constexpr int photoFreeAlbumIndex = 140;
  static constexpr int kStampsOnCard = 5;

  CanvasMain();
  ~CanvasMain() override;

  // --- Set by the layout

  CanvasLocalAd* localAd = nullptr;
  PhotoManager* photoManager = nullptr;
  MoveCamera* scMapMoveCamera = nullptr;
  Node* trTrackingTarget = nullptr;  // the point that the café camera follows
  Camera* cameraCanvasMain = nullptr;
  Camera* cameraCafeMain = nullptr;
  CanvasScaler* canvasScalerCafeMain = nullptr;
  CanvasScaler* canvasScalerCameraFrame = nullptr;
  Node* rectTransformCafeMain = nullptr;
  Node* rectCameraFrame = nullptr;
  Image* imageShotButton = nullptr;  // the frame, which is also the shutter
  Image* imageSwitchButton = nullptr;
  BoxCollider* bocColl2DTrackingTarget = nullptr;  // finds the birds in the frame
  Camera* cameraCafeOneCapture = nullptr;
  CameraCaptureSupport* ccsCafeOneCapture = nullptr;
  Camera* cameraCafeOneCapturePostEffect = nullptr;
  Camera* cameraCafeAllCapture = nullptr;
  CameraCaptureSupport* ccsCafeAllCapture = nullptr;
  Camera* cameraCafeAllCapturePostEffect = nullptr;

  // In the order of goPanelList.
  CanvasPanelList canvasPanelTop;
  CanvasPanelList canvasPanelTest;
  CanvasPanelList canvasPanelCamera;
  CanvasPanelList canvasPanelCollection;
  CanvasPanelList canvasPanelMusic;
  CanvasPanelList canvasPanelConnecting;
  CanvasPanelList canvasPanelLoginBonus;

  // --- The top state

  void ReturnTop() { NextCanvasState(State::Top); }
  // Switches that screen on, with its Back leading here. The café takes no input until then.
  CanvasBase& OpenScreen(eCanvasType type);
  // The tap that closes the sparrow's menu must not reach the café.
  void SetSuzumeTouchCanselTimer();
  void RefreshPoint(bool fastFlag) { pointCounters.RefreshPoint(*canvasPanelTop.goCanvas, fastFlag); }
  void RefreshSyoutaiAndHaneButton();
  // Shows at most one notice: a failed ad, the crow's gift, or trouble with the clock.
  void MapTopMessageCheckProc();

  PointCounters pointCounters;
  float suzumeTouchCanselTimer = 0;
  bool mapTopMessageCheckFlag = false;
  bool mapTopErrorMessageCheckFlag = false;  // an ad failed
  bool mapTopLocalTimeErrorFlag = false;     // the device's clock is behind the trusted time
  bool mapTopServerTimeErrorFlag = false;    // the trusted time is too far from the server's

  // --- Bringing the café up to date

  // Covers the screen, catches up unless `noCafeDataCreate`, rebuilds the stage and uncovers it. A clock that looks
  // wrong is first checked against the server, `connectionRetry` times at most.
  void DataUpdateCheck(bool noCafeDataCreate, int connectionRetry);
  // The same after a return from the background.
  void StartReload();
  // Whether the bird that has brought something is still here. One that has left is forgotten.
  bool IsCollectionKivoMessage();

  float blankTime = 0;                      // extra seconds behind the cover
  bool firstPlayTutorialStartFlag = false;  // the next update ends by starting the tutorial
  int serverTimeConnectionRetry = 0;

  // --- The view

  // One frame of panning and pinching, from the touch summary as it stands.
  void CafeScroll(bool isZoomEnable);
  // For the screens that show the café while this one rests: samples the fingers, then pans and zooms.
  void SampleAndScroll();
  void ResetCameraPosition(float x, float y);
  void ResetCameraZoom() { SetZoom(1); }
  void InitScrollData();
  void ResetScrollData();
  void SeveScrollPosition();

  // The camera comes on at once, and goes off only when a covering screen has surely faded in.
  void EnableCafeCamera();
  void DisableCafeCamera();
  void ChangeCafeGoodsSetMode() { canvasPanelTop.CanvasFastOff(); }
  void ChangeCafeNormalMode() { canvasPanelTop.CanvasFastOn(); }

  std::unique_ptr<ScrapBookTouchHelper> scScrapBookTouchHelper;
  std::unique_ptr<SuspendResumeSave> scSuspendResumeSave;
  bool cafeCameraEnabled = true;  // as wanted
  float cafeCameraTimer = 0;
  float cafeCameraWaitTime = 1;

  // --- Food

  // Asks before it replaces a food that is out. `endAction`, which may be empty, runs only after a change.
  void SetMessageSelectGohanChange(int gohanID, Action endAction);
  static bool IsGohanChangeGoods(const GoodsData& gd);

  // --- The crow's offer

  void RewardPopup();
  void ShowAdmob();
  Action GetRewardAction();
  std::function<void(const std::string&)> GetFailedAction();

  // --- The camera mode. Positions are in layout units from the middle of the screen.

  void CameraModeChange(CameraMode mode);
  void UpdateCameraFrame(bool isTate);
  static bool isMousePointInSelectRectTransformArea(const Node& rectCanvasMain, const Node& tempRect,
                                                    bool isWorldPosMode);

  // Asks whether to keep a picture, keeps it and offers to share it. With a photo it goes into an album, without
  // one into the gallery. `endAction` runs once, however the player leaves.
  void CallPhotoSaveMessage(std::shared_ptr<Texture> tex2D, Action endAction, std::shared_ptr<PhotoData> pd,
                            int albumIndex);

  CameraMode nowCameraMode = CameraMode::Frame;
  bool isCamaraFlameTate = false;  // portrait
  float cameraFrameScaleInit = 1;
  float cameraFrameScale = 1;
  float cameraFramePosX = 0, cameraFramePosY = 0;
  float tescameraFramePosX = 0, tescameraFramePosY = 0;
  int m_cameraAlbumIndex = photoFreeAlbumIndex;
  // The album screen calls the action with the player's choice, or with this album after Back.
  int shotAelectAlbumIndex = 0;
  std::function<void(int albumIndex)> shotAlbumSelectAction;

  void OnPause(bool paused) override;
  // The pause that comes first, now or earlier, has kept the position already.
  void OnQuit() override {
    if (!m_isSuspended) SeveScrollPosition();
  }

 protected:
  void InitOriginal() override { InitScrollData(); }
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;
  void MyUpdateUISkipProc(int state) override;
  void MyUpdatePanelProc(float seconds) override;

 private:
  class PhotoSaveFlow;

  // What was pressed in this frame, by group.
  struct Presses {
    int back = kNoButton, top = kNoButton, menu = kNoButton, cafe = kNoButton;
    bool operator==(const Presses&) const = default;
  };

  void TopProc();
  void TakeInput();
  void ShowDueNotice();
  void ShowUpdateNotice();
  Presses PollPresses();
  void FilterForTutorial(Presses& presses);
  void RestUnder(CanvasBase& screen);
  void OpenMenu();
  void OnTopButton(int button);
  void OnCafeTap(int slot);
  void OnSeatTap(int seat);
  void ShowCrowGift();

  void CheckClock();
  void DataUpdateProc();
  void AskServerTime();
  void EndDataUpdate();
  void StartDueTutorial();
  void ReloadWaiting();

  void SetZoom(float zoom);
  void ProcCafeCamera(float seconds);

  void ChangeFood(int gohanID, const Action& endAction);

  void CollectionGetWaitingProc();
  void InitCollectionPanel(Action action);
  void UpdateCollectionPanel(float alpha);
  void PlayCollectionCharaAnimation();
  bool IsPlayingCollectionCharaAnimation();
  void HandOverGift();
  void CallSystemCollectionPanel(Action endAction);
  void CallSystemSecretPanel(Action endAction);
  static void CollectionGetSaveAndClear();
  static void SecretGetSaveAndClear();
  static void ForgetPendingBird();

  void StartCameraMode();
  void ShotProc();
  void ShotProcSubShot();
  void LeaveCameraMode();
  void OnShotButton(int button);
  Vec2 FrameSize(bool isTate) const;
  float WorldUnitsPerLayoutUnit() const;
  void CameraFrameProc(bool isCameraFrameTouch, const ScrapBookTouchHelper& touchHelper, bool isBGTouchMode);
  void CameraFrameLimit(bool isTate);
  void PollShutter();
  void RefreshShotAlbumIndex();
  void StartCreateCafePNG();
  void StartCreateCafePNGOne();
  Routine CreateCafeAllPNG();
  Routine CreateCafeOnePNG();
  void OfferToSave(std::shared_ptr<Texture> picture, std::shared_ptr<PhotoData> photo, int albumIndex);
  void StopCapture();
  static void GalleryMediaSaveCallback(bool /*success*/, const std::string& /*path*/) {}

  void LoginBonusProc();
  Routine LoginBonusRoutine();
  void PayLoginBonus(bool isSecondCard);

  bool m_isSuspended = false;

  float eiyouWaitingTimer = 0;  // the reveal's progress, from 1 down to 0
  GroupAlpha* canvasGroupCollectionFade = nullptr;
  Image* imageCollectionChara = nullptr;
  Label* textCollectionMessage = nullptr;
  TweenPlayer* simpleAnimeCollectionChara = nullptr;
  bool collectionCharaAnimationPlayedSe = false;
  float collectionCharaAnimationTime = 0;  // seconds left

  bool mPrevIsCameraFrameTouch = false;
  float shotButtonCancel = 0;  // seconds for which the shutter is ignored
  float shotButtonCancelMoveTotal = 0;
  float shotButtonCancelZoomTotal = 0;
  RoutineHandle createCafePNGRoutine;

  RoutineHandle loginBonusRoutine;
};

}  // namespace Qb::Kivo
