/*
 * Checks how the cameras frame, move, capture and filter the picture. The first tests step the
 * world and compare numbers on the camera and its node, and the later ones render and read single
 * pixels on both sides of an edge. The fixture supplies one camera at z -10, to which each test
 * adds the component under test.
 */
#include "framework/camera/CameraCaptureSupport.h"
#include "framework/camera/Layers.h"
#include "framework/camera/LowResolutionCamera.h"
#include "framework/camera/MoveCamera.h"
#include "framework/camera/QbLib_PostEffect.h"
#include "support/RenderTest.h"

namespace Qb::Kivo {
namespace {

using namespace support;

class CameraTest : public RenderTest {
 protected:
  Node& top = world.Top();
  Node& node = top.AddChild("Camera").SetLocalPosition({0, 0, -10});
  Camera& camera = node.Add<Camera>();
};

TEST_F(CameraTest, FitsTheVirtualScreen) {
  struct Case {
    PixelSize screen;
    int fitType;
    double width, height;
  };
  // Type 0 keeps the width of 1681, so a 1080 by 1920 screen gets a height of 1681 * 1920 / 1080 =
  // 2988.4. Type 2 keeps the height of 2048, which makes the width 2048 * 1080 / 1920 = 1152.
  for (const Case& c : {Case{{1681, 2048}, 0, 1681, 2048},
                        {{2048, 2048}, 1, 2048, 2048},
                        {{1080, 1920}, 0, 1681, 2988.4},
                        {{1080, 1920}, 2, 1152, 2048}}) {
    camera.target = std::make_shared<RenderTarget>(c.screen.width, c.screen.height);
    auto& fit = node.Add<BaseCamera>();
    fit.VirtualSizeFitType = c.fitType;
    fit.ZoomRate = 2;
    world.Step();
    EXPECT_NEAR(fit.VirtualWidth, c.width, 0.1);
    EXPECT_NEAR(fit.VirtualHeight, c.height, 0.1);
    // The orthographic size is half the height in units: divided by 2, by 100 pixels a unit and by
    // the zoom of 2.
    EXPECT_NEAR(camera.orthographicSize, c.height / 400, 0.001);
    EXPECT_EQ(fit.GetOrgX(), -840);
  }
}

TEST_F(CameraTest, ZoomsAndSpinsOverTime) {
  auto& base = node.Add<BaseCamera>();
  int ends = 0;
  base.StartRoutine(base.SetZoomFade(5, 0, [&] { ++ends; }));
  // Takes over from the fade started just before it. Halfway the zoom is 1.5, midway between 1 and
  // 2, so 5 was never applied, and just one of the two callbacks runs.
  base.StartRoutine(base.SetZoomFade(2, 1, [&] { ++ends; }));
  base.StartRoutine(base.SetRotation(2, 1));
  world.Step(30);
  EXPECT_NEAR(base.ZoomRate, 1.5f, 0.02f);
  // Two turns over sixty steps are 12 degrees a step, so the tolerance of 13 allows for one step.
  EXPECT_NEAR(node.LocalRotation().z, 360, 13);
  world.Step(33);
  EXPECT_EQ(base.ZoomRate, 2);
  EXPECT_EQ(node.LocalRotation().z, 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(CameraTest, TracksItsTargetInsideTheBackgroundOnceThereIsOne) {
  Node& target = top.AddChild("Target").SetLocalPosition({30, 1, 0});
  auto& move = node.Add<MoveCamera>();
  move.VirtualSizeFitType = move.ConstVirtualSizeFitTypeH;
  move.TrakingSetting = {.TargetObject = &target, .SyncCamPosToTrackPos = true};
  move.targetBGSprite = &top.AddChild("Background").Add<SpriteView>();
  world.Step();
  // Without a sprite there are no bounds, so the camera goes all the way to the target and keeps
  // its own z.
  EXPECT_EQ(node.WorldPosition(), Vec3(30, 1, -10));

  move.targetBGSprite->sprite = Sprite::Of(std::make_shared<RenderTarget>(2048, 2731));
  world.Step();
  // The background reaches 10.24 units from its centre and the view 5.76, so x stops at 4.48. The
  // target is moved to the camera's place, z included.
  EXPECT_LT(glm::distance(target.WorldPosition(), Vec3(10.24f - 5.76f, 1, -10)), 0.001f);
  move.SetZoom(0.7f);  // taller than the background
  world.Step();
  // The view is now 10.24 / 0.7 = 14.6 units high from its centre, against 13.66 for the
  // background, so y is centred instead of clamped.
  EXPECT_NEAR(node.WorldPosition().y, 0, 0.001f);
  EXPECT_NEAR(node.WorldPosition().x, 10.24f - 5.76f / 0.7f, 0.001f);
}

TEST_F(CameraTest, CapturesTheCentreOnceInTheSizeOfTheMode) {
  AddPatch(top, kRed, {5, 6, 0}).GetNode().SetLayer(Layers::CafePhoto);
  AddPatch(top, kBlue, {5, 5, 0}).GetNode().SetLayer(Layers::CafeOBJ);
  camera.target = std::make_shared<RenderTarget>(1024, 1024);
  CameraCaptureSupport* rig;
  {
    BuildScope scope;
    rig = &node.Add<CameraCaptureSupport>();
    rig->camSSTarget = rig->camMaskTarget = &camera;
  }
  rig->SetLocalPosition(5, 5);
  rig->SetFOV(5.12f);
  rig->ChangeCameraCullingMaskType(&camera, CameraCaptureSupport::kPhotoCafe);
  Step();
  // A plain step does not draw into the target. That waits for a capture.
  EXPECT_FALSE(camera.target->IsResident());

  int captures = 0;
  rig->StartScreenCapture([&] { ++captures; }, true, false);
  EXPECT_TRUE(rig->isNowCapture());
  Step(3);
  EXPECT_EQ(captures, 1);
  EXPECT_FALSE(rig->isNowCapture() || camera.IsEnabled());
  const Pixels photo = rig->GetAndRemoveCaptureTexture(true)->ReadPixels();
  ASSERT_EQ((PixelSize{photo.width, photo.height}), (PixelSize{400, 600}));
  EXPECT_EQ(photo.At(200, 249), kRed);
  // The blue patch would begin at this row, so dark here shows that the mask leaves its layer out.
  EXPECT_EQ(photo.At(200, 250), kDark);
  // The first call handed the texture over, so nothing is left for a second.
  EXPECT_EQ(rig->GetAndRemoveCaptureTexture(true), nullptr);

  rig->StartScreenCapture(nullptr, true, true);
  Step();
  EXPECT_EQ(rig->GetAndRemoveCaptureTexture(false)->Size(), Vec2(960, 540));
}

TEST_F(CameraTest, ShowsAnEffectInHardPixels) {
  node.tag = kMainCameraTag;
  // At 100 pixels a unit this fills the upper half of the screen exactly. Its lower edge falls
  // between rows 959 and 960, where smoothing would mix the colours.
  AddPatch(top, kRed, {0, 5, 0}, {2000, 1000});
  auto& effect = node.Add<QbLib_PostEffect>();
  effect._material = std::make_shared<Material>(shaders::kAddColor);
  effect.m_whiteStrength = 0.5f;
  effect.SetColor();
  effect.UpdateColor();
  top.AddChild("Low").Add<LowResolutionCamera>();
  Step();
  const Pixels shot = renderer.Screenshot(world);
  EXPECT_THAT(shot.At(540, 959), IsColor(Color32{128, 0, 0}));
  EXPECT_EQ(shot.At(540, 960), kDark);
}

}  // namespace
}  // namespace Qb::Kivo
