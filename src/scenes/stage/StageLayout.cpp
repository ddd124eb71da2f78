/*
 * Builds the café that the screens look at and returns a Stage with pointers to its parts. The
 * root holds one child for each layer of figures, and each slot gets a hidden marker that takes
 * taps. A main camera shows the live café, while four capture rigs can draw it into a shared
 * texture. The layers must come before the camera, which follows the background, and the
 * controller must exist before both.
 */
#include "scenes/stage/StageLayout.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "framework/camera/Layers.h"
#include "framework/camera/LowResolutionCamera.h"
#include "game/cafe/CafeController.h"
#include "game/cafe/CafeEffectPlayer.h"
#include "game/music/CafeMusicPlayer.h"
#include "scenes/stage/StageEffects.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

constexpr int kBackgroundOrder = -2;
// Between the background at -2 and the effects at 1, so a marker lies on the ground.
constexpr int kMarkerOrder = -1;
constexpr float kMarkerScale = 1.4f;  // wide enough to show around any goods
constexpr float kCameraZ = -10;
// Nearer than the shortest reach of a part, or zooming in would turn down even the bird in the middle of the view.
constexpr float kListenerZ = -2;
constexpr float kWholeCafeSize = 10.24f;
constexpr Color kSky = Color::Hex(0xCDEAF0);  // shows only where a background is missing

// What a tap must hit, from the slot's point: the figure, and on a seat its goods as well.
Rect TapArea(int slot) {
  // Left, bottom, width and height: the sparrow's area runs from 0.3 below its point to 2.0 above
  // it. The default serves the seats and is the largest, as it takes in the goods.
  switch (slot) {
    case CafeData::kSparrowSlot:
      return {-1.1f, -0.3f, 2.2f, 2.3f};
    case CafeData::kFoodSlot:
      return {-1.2f, -0.6f, 2.4f, 2.6f};
    case CafeData::kCrowSlot:
      return {-1.1f, -0.3f, 2.2f, 2.5f};
    default:
      return {-1.8f, -0.8f, 3.6f, 4.5f};
  }
}

void AddBackground(Node& root, const char* name, int layer) {
  Node& node = root.AddChild(name);
  // The live and the photo background have a layer each, so a camera's culling mask can pick one
  // of them.
  node.SetLayer(layer);
  node.Add<SpriteView>().SetSortOrder(kBackgroundOrder);
}

void AddMarker(CafeController& cafe, int slot) {
  Node& node = *CafeController::GetCafeSceneObject(CafeController::ObjectType::Sprite, *cafe.trRootPlace, slot, true);
  node.SetLocalScale(kMarkerScale);
  auto& view = node.Add<SpriteView>();
  // The list of sprites must be filled before the first marker is made; AddLayers sees to that.
  view.sprite = cafe.placeSpriteList[0];
  view.SetSortOrder(kMarkerOrder);
  // Hides just the circle. The collider and the button are separate components, so the slot can
  // still be tapped.
  view.SetEnabled(false);

  auto& collider = node.Add<BoxCollider>();
  // The node's scale enlarges the collider too, so it is divided out here: a seat's width of 3.6
  // is stored as 2.57 and comes out as 3.6 again.
  collider.size = TapArea(slot).Size() / kMarkerScale;
  collider.offset = TapArea(slot).Center() / kMarkerScale;

  node.Add<ButtonEtcAnimation>(Latch{eButtonUniqueType::Cafe_L1, slot});
}

// Figures of equal depth are drawn in the order of these roots.
void AddLayers(Node& root, CafeController& cafe) {
  cafe.trRootBG = &root.AddChild("BG");
  cafe.trRootPlace = &root.AddChild("Place");
  cafe.trRootGoodsBack = &root.AddChild("GoodsBack");
  cafe.trRootCharacter = &root.AddChild("Character");
  cafe.trRootGoodsFront = &root.AddChild("GoodsFront");
  cafe.trRootEffectDown = &root.AddChild("EffectDown");
  cafe.trRootEffectUp = &root.AddChild("EffectUp");
  cafe.trRootEffectTop = &root.AddChild("EffectTop");
  cafe.trRootEffectTop->AddChild("Live");
  cafe.trRootEffectTop->AddChild("Photo");

  AddBackground(*cafe.trRootBG, CafeController::kBackgroundName, Layers::CafeBG);
  AddBackground(*cafe.trRootBG, CafeController::kPhotoBackgroundName, Layers::CafePhotoBG);
  // Index 0 is the plain marker, which AddMarker uses, and index 1 the blocked one.
  cafe.placeSpriteList = {Assets::Current().InterfaceSprite("seat_marker"),
                          Assets::Current().InterfaceSprite("seat_marker_blocked")};
  // Limits café taps to the layer that BuildStage gives the root; the markers are given no other
  // layer here.
  cafe.cafeTouchCollder2DMask = MaskOf(Layers::CafeOBJ);
  for (int slot = 0; slot < CafeData::kSlotCount; ++slot) AddMarker(cafe, slot);
}

void AddCafeCamera(Node& top, Stage& stage) {
  stage.trackingTarget = &top.AddChild("TrackingTarget");
  Node& node = top.AddChild("CafeCamera").SetLocalPosition({0, 0, kCameraZ});
  node.tag = kMainCameraTag;
  stage.camera = &node.Add<Camera>();
  stage.camera->orthographicSize = kWholeCafeSize;
  stage.camera->cullingMask = Layers::kLiveCafe;
  stage.camera->background = kSky;

  auto& move = node.Add<MoveCamera>();
  move.VirtualSizeFitType = move.ConstVirtualSizeFitTypeH;
  move.TrakingSetting = {.TargetObject = stage.trackingTarget, .SyncCamPosToTrackPos = true};
  // Needs the background from AddLayers, so this function must run after it.
  move.targetBGSprite = &stage.controller->trRootBG->At<SpriteView>(CafeController::kBackgroundName);
  stage.moveCamera = &move;
  // The position is relative to the camera: -2 - (-10) = 8 in front of it, which puts the listener
  // at -2 in the world.
  node.AddChild("Listener").SetLocalPosition({0, 0, kListenerZ - kCameraZ}).Add<AudioListener>();
}

// Only one rig draws at a time, so all share `target`.
CameraCaptureSupport& AddRig(Node& top, std::string name, int cullingType,
                             const std::shared_ptr<RenderTarget>& target) {
  Node& node = top.AddChild(std::move(name));
  auto& rig = node.Add<CameraCaptureSupport>();
  rig.renderTexTargetTexture = target;

  rig.camMaskTarget = &node.AddChild("Mask").Add<Camera>();
  rig.camMaskTarget->target = target;
  rig.camMaskTarget->background = kSky;
  rig.ChangeCameraCullingMaskType(rig.camMaskTarget, cullingType);
  rig.SetFOV(kWholeCafeSize);

  // The second camera draws into the same texture after the first, as its depth is one higher.
  // With an empty culling mask it draws no layer, and without a background it does not wipe the
  // picture beneath.
  rig.camSSTarget = &node.Add<Camera>();
  rig.camSSTarget->target = target;
  rig.camSSTarget->cullingMask = 0;
  rig.camSSTarget->background.reset();
  rig.camSSTarget->depth = rig.camMaskTarget->depth + 1;
  // A rig starts switched off, so it neither costs drawing time nor writes to the shared texture
  // until it is wanted.
  rig.CameraDisable();
  return rig;
}

}  // namespace

Stage BuildStage(Node& top) {
  Stage stage;
  Node& root = top.AddChild("Cafe");
  root.SetLayer(Layers::CafeOBJ);
  stage.controller = &root.Add<CafeController>();
  // Sets the roots that AddCafeCamera and the screens read through the controller.
  AddLayers(root, *stage.controller);
  root.Add<CafeEffectPlayer>().goStageEffectList = StageEffectTemplates();
  top.AddChild("CafeMusic").Add<CafeMusicPlayer>();
  AddCafeCamera(top, stage);
  stage.controller->cameraCafeMain = stage.camera;

  using Rig = CameraCaptureSupport;
  // The rigs hold the texture jointly, so it lives as long as any of them. A new capture by one
  // rig replaces what another has drawn, so a picture must be used or copied before that.
  const auto target =
      std::make_shared<RenderTarget>(Rig::CameraCaptureTextureWidthScrapBook, Rig::CameraCaptureTextureHeightScrapBook);
  // Only this rig uses the photo mask; the other three draw with the café mask.
  stage.controller->ccsScriptPhotoCamera = &AddRig(top, "PhotoCapture", Rig::kPhotoCafe, target);
  stage.wholeRig = &AddRig(top, "WholeCapture", Rig::kCafe, target);
  stage.invitationRig = &AddRig(top, "InvitationCapture", Rig::kCafe, target);
  stage.framedRig = &AddRig(top, "FramedCapture", Rig::kCafe, target);
  // The collider serves as a rectangle that goes with the framed rig; its size is not set here.
  stage.framedArea = &stage.framedRig->GetNode().Add<BoxCollider>();
  return stage;
}

}  // namespace Qb::Kivo
