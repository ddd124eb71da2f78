/*
 * Checks effects by their outcome: masks, colour tables and synced colours mostly by the pixels of
 * a screenshot, animations, tap particles and sound by the state of their nodes after some time.
 * The camera stands at x 30 and shows 100 pixels to a world unit, which links the pixel positions
 * to the node positions used here.
 */
#include "engine/render/SpriteView.h"
#include "support/WidgetTest.h"
#include "ui/effects/CurveAnimations.h"
#include "ui/effects/KaoAmbientController.h"
#include "ui/effects/QbColorSync.h"
#include "ui/effects/TapEffect.h"
#include "ui/effects/UIImageAlphaMask.h"
#include "ui/effects/UserLUT.h"

namespace Qb::Kivo {
namespace {

using support::IsAt;
using support::IsRgb;
using EffectsTest = support::WidgetTest;

std::shared_ptr<Texture> ColorTable(Color (*grade)(Vec3)) {
  constexpr int kSide = 16;
  Pixels strip(kSide * kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      // The strip is 16 tiles side by side: red runs along a tile, green upwards, and blue is the
      // tile's number, from the whole-number division. Pixel (35, 5) stands for (3, 10, 2) / 15.
      strip.At(x, y) = ToColor32(grade(Vec3(x % kSide, kSide - 1 - y, x / kSide) / (kSide - 1.f)));
    }
  }
  return Texture::FromPixels(std::move(strip));
}

TEST_F(EffectsTest, TheMaskCutsTheImagesBelowItOnACanvasWithACamera) {
  Pixels shape(64, 64);  // only its upper left quarter is solid
  for (int i = 0; i < 32 * 32; ++i) shape.At(i % 32, i / 32) = {};
  const Sprite sprite = Sprite::Of(Texture::FromPixels(shape));
  const auto addMasked = [&](Node& parent, Vec2 offset) {
    Node& mask = AddImage(parent, "Mask", place::Center({400, 200}, offset), sprite, kClear).GetNode();
    mask.Add<UIImageAlphaMask>();
    // The image reaches 50 pixels beyond the mask on each side, so a black pixel there is the work
    // of the mask and not the image's own edge.
    AddImage(mask, "Red", place::Fill(-50), {}, {1, 0, 0, 1});
  };
  addMasked(canvas, {100, 300});
  addMasked(Canvas::Create(Top(), "Overlay").GetNode(), {0, -500});
  Step();

  const Pixels shot = Screenshot();
  EXPECT_THAT(PixelAt(shot, {540, 1310}), IsRgb(255, 0, 0));
  // The mask covers x 440 to 840 and y 1160 to 1360. These points lie in its upper right quarter,
  // in its lower left quarter and just outside it.
  for (Vec2 cut : {Vec2(740, 1310), Vec2(540, 1210), Vec2(420, 1310)}) EXPECT_THAT(PixelAt(shot, cut), IsRgb(0, 0, 0));
  // This is in the lower right quarter of the second mask, which would be cut if masking worked on
  // a canvas without a camera.
  EXPECT_THAT(PixelAt(shot, {640, 410}), IsRgb(255, 0, 0));
}

TEST_F(EffectsTest, TheColourTableGradesThePictureAndAnotherItsBackground) {
  const Sprite orange = Sprite::Of(Texture::FromPixels(Pixels(200, 200, {200, 100, 40, 255})));
  Top().AddChild("Near").SetLocalPosition({30, 0, 0}).Add<SpriteView>().sprite = orange;
  Top().AddChild("Far").SetLocalPosition({33, 0, 90}).Add<SpriteView>().sprite = orange;
  auto& grading = camera.GetNode().Add<UserLUT>();
  EXPECT_THAT(PixelAt(Screenshot(), kCentre), IsRgb(200, 100, 40));

  grading.lut = ColorTable([](Vec3 c) { return Color{c.b, c.r, c.g, 1}; });
  grading.blend = 0.5f;
  // The table turns (200, 100, 40) into (40, 200, 100), and half of each gives (120, 150, 70).
  EXPECT_THAT(PixelAt(Screenshot(), kCentre), IsRgb(120, 150, 70));

  grading.blend = 1;
  grading.useBackgroundLut = true;
  grading.backgroundLut = ColorTable([](Vec3 c) { return Color{0, c.g, 0, 1}; });
  const Pixels shot = Screenshot();
  EXPECT_THAT(PixelAt(shot, kCentre), IsRgb(40, 200, 100));
  // The far sprite is 100 units deep instead of 10 and takes the background table, which keeps
  // only green. Its x of 33 puts it 300 pixels right of the centre.
  EXPECT_THAT(PixelAt(shot, kCentre + Vec2(300, 0)), IsRgb(0, 100, 0));
}

TEST_F(EffectsTest, ATapPlaysUpToThreeParticleSystemsWhereItLands) {
  for (int count : {1, 4}) {
    Node& node = Top().AddChild("Effect");
    for (int i = 0; i < count; ++i) node.AddChild("Burst").Add<ParticleSystem>(std::vector{Emitter{}});
    auto& effect = node.Add<TapEffect>();
    effect._camera = &camera;
    Step();
    Tap(kCentre + Vec2(100, 200));
    EXPECT_THAT(Vec2(node.WorldPosition()), IsAt(31, 2));
    // A fourth system is left out: with four children only three play.
    EXPECT_EQ(std::ranges::count_if(effect.array, &ParticleSystem::IsPlaying), std::min(count, 3));
  }
}

TEST_F(EffectsTest, CurveAnimationsRunWhileTheGameIsPaused) {
  Time::SetScale(0);
  const Curve rising = Curve::Linear(0, 0, 1, 1), falling = Curve::Linear(0, 1, 1, 0);
  Image& image = AddImage(canvas, "Sparkle", place::Size(10, 10));
  auto& sparkle = image.GetNode().SetLocalScale(4).Add<KirakiraScript>();
  sparkle.charaBottomAnimeCurveMove = sparkle.charaBottomAnimeCurveAlpha = sparkle.charaBottomAnimeCurveScale = rising;
  sparkle.Init();
  // Handles, because one of these nodes is destroyed during the test and a handle then tests as
  // false, where a reference would dangle.
  Handle<Node> leaving = &AddBox(canvas, "Leaving"), coming = &AddBox(canvas, "Coming");
  leaving->Add<KaoDeleteScript>().Init(Vec3(0), Vec3(2), rising, falling, falling, false, 1);
  coming->Add<KaoDeleteScript>().Init(Vec3(0), Vec3(2), rising, falling, falling, true, 1);

  Wait(0.5);
  EXPECT_NEAR(image.GetColor().a, 0.5f, 0.001f);
  EXPECT_THAT(Vec2(image.GetNode().LocalPosition()), IsAt(0, 5));
  EXPECT_THAT(Vec2(image.GetNode().LocalScale()), IsAt(2, 2));
  EXPECT_THAT(Vec2(leaving->WorldPosition()), IsAt(1, 1));
  Wait(0.55);
  EXPECT_FALSE(image.GetNode().IsActive());
  // The flag passed to `Init` decides the end: with false the node is destroyed, with true it
  // stays and is fully opaque. The sparkle is merely switched off.
  EXPECT_FALSE(leaving);
  EXPECT_EQ(coming->At<GroupAlpha>().Alpha(), 1);
}

TEST_F(EffectsTest, TheAmbienceDriftsWithinItsRangeUnderTheMasterVolume) {
  Node& node = Top().AddChild("Ambience");
  auto& ambience = node.Add<KaoAmbientController>();
  ambience.audioSourceRain = &node.Add<AudioSource>();
  ambience.audioSourceFrog = &node.Add<AudioSource>();
  std::set<float> rain;
  for (int second = 0; second < 10; ++second) {
    Wait(1);
    rain.insert(ambience.audioSourceRain->Volume());
  }
  // The set is sorted, so this is the loudest sample minus the quietest. It shows that the volume
  // moves at all; the next check holds it between 0.3 and 0.7.
  EXPECT_GT(*rain.rbegin() - *rain.begin(), 0.01f);
  EXPECT_THAT(rain, testing::Each(testing::FloatNear(0.5f, 0.2f)));
  ambience.UpdateVolume(0);
  EXPECT_EQ(ambience.audioSourceRain->Volume() + ambience.audioSourceFrog->Volume(), 0);
}

TEST_F(EffectsTest, SyncedChildrenTakeTheirSourcesColour) {
  Button& button = AddButton(canvas, "Button", place::Size(300, 300), {}, {1, 0, 0, 1});
  Node& node = button.GetNode();
  Label& label = AddLabel(node, "Text", place::Fill());
  Image& icon = AddImage(AddBox(node, "Holder"), "Icon", place::Fill());
  Image &preset = AddImage(node, "Preset", place::Size(1, 1)), &twin = AddImage(node, "Twin", place::Size(1, 1));
  label.GetNode().Add<QbColorSyncButtonToText>();
  icon.GetNode().Add<QbColorSyncButton>();
  preset.GetNode().Add<QbColorSyncButton>().targetButton = &button;
  twin.GetNode().Add<QbColorSyncImage>();
  Press(kCentre);
  Wait(0.2);
  EXPECT_EQ(label.GetColor(), TintStates().pressed);
  EXPECT_THAT(PixelAt(Screenshot(), kCentre + 100.f), IsRgb(214, 214, 214));
  // With a target set by hand the image stays white during the press. The twin takes the button's
  // own red, without the pressed tint.
  EXPECT_EQ(preset.GetColor(), kWhite);
  EXPECT_EQ(twin.GetColor(), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace Qb::Kivo
