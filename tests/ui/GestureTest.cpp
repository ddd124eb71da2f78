/*
 * Checks what is made of raw fingers, the mouse wheel and pad keys: clicks, flicks, drags, pinches
 * and key repeats. The touch manager follows the touches, and a component samples the flick and
 * gesture helpers once per frame. The tests send input, which runs frames, and then read the
 * result. Switching that component off leaves a gap in what the helpers have seen.
 */
#include "support/WidgetTest.h"
#include "ui/input/FlickChecker.h"
#include "ui/input/MultiTouchManager.h"
#include "ui/input/QbGamePad.h"
#include "ui/input/ScrapBookTouchHelper.h"

namespace Qb::Kivo {
namespace {

class Sampler : public Component {
 public:
  void OnUpdate() override {
    flicks.CheckProc(shortMode);
    gestures.UpdateData(static_cast<float>(Time::Delta()));
  }

  FlickChecker flicks;
  ScrapBookTouchHelper gestures;
  bool shortMode = false;
};

class GestureTest : public support::WidgetTest {
 protected:
  void MoveBoth(Vec2 first, Vec2 second) {
    // The first finger is only queued here; the move of the second runs the frame. Both thus
    // arrive together, and no frame sees just one of them moved.
    device->Push(platform::FingerEvent{platform::FingerEvent::Kind::Move, 0, first});
    Move(second, 1);
  }

  MultiTouchManager& touches = Top().AddChild("Managers").Add<MultiTouchManager>();
  Sampler& sampler = touches.GetNode().Add<Sampler>();
  ScrapBookTouchHelper& gestures = sampler.gestures;
};

TEST_F(GestureTest, AClickIsShortAndStaysWithinEightMillimetres) {
  struct Case {
    int frames;
    float pixels;  // 16 to a millimetre
    bool click;
  };
  for (bool mouse : {false, true}) {
    touches.m_input_mouse = mouse;
    // Eight millimetres are 128 pixels, so 127 still clicks and 129 does not. A touch of 30 frames
    // is too long even when it stays still.
    for (const Case& c : {Case{29, 127, true}, {30, 0, false}, {1, 129, false}}) {
      Drag(kCentre, kCentre + Vec2(c.pixels, 0), c.frames);
      EXPECT_EQ(touches.CheckTouch(eTouch::Click, true), c.click) << c.frames;
      EXPECT_TRUE(touches.CheckTouch(eTouch::Release, true));
      Step();
      EXPECT_FALSE(touches.CheckTouchIDActive(0));
    }
  }
}

TEST_F(GestureTest, TouchesOverWidgetsCancelledOnesAndSecondFingersDoNotClick) {
  AddImage(canvas, "Panel", place::Size(100, 100));
  Tap(kCentre);
  EXPECT_FALSE(touches.CheckTouch(eTouch::Click, true));
  // With false as the last argument, touches over widgets count for a click. The release below is
  // not reported even so.
  EXPECT_TRUE(touches.CheckTouch(eTouch::Click, false));
  EXPECT_FALSE(touches.CheckTouch(eTouch::Release, false));

  Press({10, 10});
  EXPECT_TRUE(touches.CheckTouch(eTouch::Began, Rect{0, 0, 11, 11}, true));
  Send(platform::AppEvent::FocusLost);
  EXPECT_TRUE(touches.CheckTouch(eTouch::Cancel, true));
  EXPECT_FALSE(touches.CheckTouch(eTouch::Click, true));

  Press({10, 10}, 0);
  Press({20, 20}, 1);
  Release({10, 10}, 0);
  Release({20, 20}, 1);
  EXPECT_FALSE(touches.CheckTouch(eTouch::Ended, false));
}

TEST_F(GestureTest, AFlickIsLongQuickAndClearOfTheTop) {
  struct Case {
    Vec2 way;  // 200 units are 337.4 pixels
    int frames;
    bool shortMode;
    int result;
  };
  // 338 pixels pass the limit and 336 do not, while short mode accepts 102. Positions count from
  // the bottom, so a drag downwards is reported as UP. The 750 case ends at 1710 of 1920, too near
  // the top, and the last one takes too long.
  for (const Case& c : {Case{{338, 0}, 10, false, FlickChecker::RIGHT},
                        {{336, 0}, 10, false, FlickChecker::NONE},
                        {{-102, 0}, 10, true, FlickChecker::LEFT},
                        {{0, -400}, 10, false, FlickChecker::UP},
                        {{0, 750}, 10, false, FlickChecker::NONE},
                        {{400, 0}, 50, false, FlickChecker::NONE}}) {
    sampler.shortMode = c.shortMode;
    Drag(kCentre, kCentre + c.way, c.frames);
    EXPECT_EQ(sampler.flicks.getFlickState(), c.result) << c.way.x << ' ' << c.way.y;
  }
}

TEST_F(GestureTest, AGestureWhosePressWasNotSampledMovesNothing) {
  Press({100, 500});
  sampler.SetEnabled(false);
  Release({100, 500});
  Press({900, 500});
  sampler.SetEnabled(true);
  Move({905, 500});
  // The last sampled position was x 100. A plain difference would give a jump of 805, so the first
  // sample of an unseen press only sets the starting point.
  EXPECT_EQ(gestures.tx, 0);
  Move({910, 500});
  EXPECT_EQ(gestures.tx, 5);
  Release({910, 500});
  EXPECT_EQ(sampler.flicks.getFlickState(), FlickChecker::NONE);

  sampler.SetEnabled(false);
  Press({100, 500}, 0);
  Press({900, 500}, 1);
  sampler.SetEnabled(true);
  MoveBoth({99, 500}, {901, 500});
  EXPECT_EQ(gestures.v, 1);
}

TEST_F(GestureTest, APinchZoomsAndThenBlocksDragsForAMoment) {
  const float tenth = glm::length(Screen::kSize) / 10;
  Press({540, 900}, 0);
  Press({540, 1000}, 1);
  MoveBoth({540, 900 - tenth / 2}, {540, 1000 + tenth / 2});
  // The fingers move apart by a tenth of the screen's diagonal, and the zoom grows by five times
  // that share: 1 + 5 * 0.1 = 1.5.
  EXPECT_NEAR(gestures.v, 1.5f, 0.001f);
  MoveBoth({0, 0}, {1080, 1080});
  // The same sum would give about 3.7 here, so the zoom is capped at 2. The line between the
  // fingers turns from upright, 90 degrees, to 45.
  EXPECT_EQ(gestures.v, 2);
  EXPECT_EQ(gestures.rot, -45);
  Move({1080, 1900}, 1);
  // One finger moved alone, which does not zoom, although the distance grew.
  EXPECT_EQ(gestures.v, 1);

  Release({1080, 1900}, 1);
  Move({50, 0});
  EXPECT_TRUE(gestures.IsTouchCansel());
  EXPECT_EQ(gestures.tx, 0);
  Wait(0.2);
  Move({70, 0});
  // Counted from 50, the position reached during the block, and not from where the block began.
  EXPECT_EQ(gestures.tx, 20);
}

TEST_F(GestureTest, AWheelNotchIsAPinchAtThePointer) {
  camera.GetNode().tag = kMainCameraTag;
  Wheel(-1, kCentre + Vec2(100, 0));
  EXPECT_FLOAT_EQ(gestures.v, 1 / 1.1f);
  // The pointer is 100 pixels right of the centre, one unit. The value is relative to the camera,
  // whose own x is 30.
  EXPECT_NEAR(gestures.mx, 1, 0.001f);
}

TEST_F(GestureTest, AHeldPadKeyRepeatsAndCanBeRemapped) {
  Back();
  EXPECT_TRUE(QbGamePad::PUSH_BackKEY_ONE_AndroidOnly());
  Step();
  Top().AddChild("Pad").Add<QbLib_GamePadManager>();
  QbGamePad::SetEnterButtonAssign();
  QbGamePad::PadSetVibration();
  EXPECT_EQ(QbGamePad::data.vibrationLargeMotor, 178);

  platform::PadEvent pad;
  pad.buttons[static_cast<int>(PadButton::South)] = true;
  pad.axes[static_cast<int>(PadAxis::CrossX)] = -1;
  Send(pad);
  EXPECT_EQ(QbGamePad::GetAxisHorizontal(QbGamePad::Axis::StickLeft), 0);
  EXPECT_TRUE(QbGamePad::PUSH_LEFT_ONE() && QbGamePad::PUSH_DPadLEFT_ONE() && QbGamePad::isGamePadEnableCursor());
  std::vector<int> repeats;
  for (int frame = 0; frame <= 60; ++frame, Step()) {
    if (QbGamePad::PUSH_CROSS()) repeats.push_back(frame);
  }
  // The frame of the press counts towards the first 0.4 s.
  EXPECT_THAT(repeats, testing::ElementsAre(0, 23, 28, 33, 38, 43, 48, 53, 58));
  EXPECT_FALSE(QbGamePad::data.vibrationFlag);

  Send(platform::PadEvent{});
  EXPECT_TRUE(QbGamePad::GetKeyUp(QbGamePad::Key::Cross));
  EXPECT_THAT(QbGamePad::KeyStateLog(), testing::HasSubstr("Cross/Up"));
  Step();
  EXPECT_FALSE(QbGamePad::GetKeyUp(QbGamePad::Key::Cross));
}

}  // namespace
}  // namespace Qb::Kivo
