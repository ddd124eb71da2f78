/*
 * Drives the engine through a test device: events are pushed, the engine is stepped, and the
 * touches, hooks or drawn pictures that result are compared. DrawingTest adds a square whose
 * movement decides whether a new picture is due. The other tests write down touches as short texts
 * or let a Witness log the hooks it gets.
 */
#include "support/EngineTest.h"

#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/render/Drawable.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

using platform::AppEvent;
using platform::FingerEvent;
using support::EngineTest;

// "0B 1S": each touch's id and the initial of its phase.
std::string Touches() {
  std::string text;
  for (const Touch& touch : Input::Get().Touches()) {
    // The phase's number picks the letter, so the letters must stay in the order of the enum.
    text += fmt::format("{}{}{}", text.empty() ? "" : " ", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)]);
  }
  return text;
}

struct Witness : Component {
  explicit Witness(std::string& log) : log(log) {}
  void OnUpdate() override { log += "update "; }
  void OnPause(bool paused) override { log += paused ? "pause " : "resume "; }
  void OnLink(const std::string& address) override { log += address + " "; }
  void OnQuit() override { log += "quit "; }
  // Refers to the test's own string, which has to outlive the component.
  std::string& log;
};

// A square on the screen that moves a pixel in every step while `moving`.
struct Square : Drawable {
  Square() : Drawable(Space::Screen) {}
  void OnUpdate() override { x += moving ? 1.f : 0.f; }
  void Draw(Batch& batch) override { batch.AddQuad({x, 100, 50, 50}, kWholeTexture, {}); }
  bool moving = true;
  float x = 100;
};

class DrawingTest : public EngineTest {
 protected:
  // Asks once after every step whether a picture is due, and counts those that were drawn.
  int DrawnIn(int steps) {
    int drawn = 0;
    for (int i = 0; i < steps; ++i) {
      Step();
      drawn += runner->DrawIfDue(Time::Unscaled());
    }
    return drawn;
  }

  Square& square = Top().AddChild("Square").Add<Square>();
};

TEST_F(DrawingTest, AMovingPictureIsDrawnInEveryStepAndAStillOneNotAgain) {
  EXPECT_EQ(DrawnIn(kFramesPerSecond), kFramesPerSecond);
  square.moving = false;
  // The last move was drawn in the step that made it, so stopping causes no further picture.
  EXPECT_EQ(DrawnIn(1), 0);
  EXPECT_EQ(DrawnIn(kFramesPerSecond), 0);
  square.x = 10;
  EXPECT_EQ(DrawnIn(kFramesPerSecond), 1);
  // The pictures of the moving second, and one for the jump to x = 10.
  EXPECT_EQ(runner->DrawnFrames(), kFramesPerSecond + 1);
}

TEST_F(DrawingTest, AnUnfocusedWindowGetsOnePictureASecondAndAnExposedOneIsDrawnAtOnce) {
  DrawnIn(1);
  device->Push(AppEvent::FocusLost);
  EXPECT_EQ(DrawnIn(kFramesPerSecond), 1);
  square.moving = false;
  DrawnIn(2);  // the last move, if it has not been drawn
  // Being exposed calls for a picture although the window has no focus and nothing in it has
  // changed, and does so each time.
  for (int exposed = 0; exposed < 2; ++exposed) {
    device->Push(AppEvent::Exposed);
    EXPECT_EQ(DrawnIn(1), 1);
  }
  EXPECT_EQ(DrawnIn(kFramesPerSecond), 0);
  device->Push(AppEvent::FocusGained);
  square.moving = true;
  EXPECT_EQ(DrawnIn(kFramesPerSecond), kFramesPerSecond);
}

TEST_F(EngineTest, TapsThatArriveTogetherAreSpreadOverFrames) {
  const std::vector<platform::Event> downAndUp = {FingerEvent{FingerEvent::Kind::Down, 7, {10, 10}},
                                                  FingerEvent{FingerEvent::Kind::Up, 7, {20, 10}}};
  for (int tap = 0; tap < 2; ++tap) {
    for (const platform::Event& event : downAndUp) device->Push(event);
  }
  // Four events that came at once take four steps, one phase in each. Taken in a single step, a
  // press and its release would leave no frame in which the finger is down. The device's id 7
  // becomes touch 0, and an ended touch is gone in the next step.
  for (const std::string_view expected : {"0B", "0E", "0B", "0E", ""}) {
    Step();
    EXPECT_EQ(Touches(), expected);
    EXPECT_EQ(Input::Get().Pointer().down, expected == "0B");
    EXPECT_EQ(Input::Get().Pointer().up, expected == "0E");
  }
  EXPECT_EQ(Input::Get().PointerPosition(), Vec2(20, 10));
}

TEST_F(EngineTest, FingersTakeTheLowestFreeIdAndLosingFocusCancelsThem) {
  Press({1, 1}, 50);
  Press({2, 2}, 60);
  Move({5, 6}, 60);
  EXPECT_EQ(Touches(), "0S 1M");
  EXPECT_EQ(Input::Get().FindTouch(1)->delta, Vec2(3, 4));
  Release({1, 1}, 50);
  Press({3, 3}, 70);
  // Finger 70 takes the 0 that finger 50 gave up, while finger 60 keeps its 1. The list is in
  // order of arrival, so touch 1 comes first.
  EXPECT_EQ(Touches(), "1S 0B");
  Send(AppEvent::FocusLost);
  EXPECT_EQ(Touches(), "1C 0C");
  // A finger cancelled by the loss of focus stays unknown when it moves again.
  Move({9, 9}, 60);
  EXPECT_EQ(Touches(), "");
}

TEST_F(EngineTest, TypingThatPiledUpInASlowFrameIsNotLostToThePressAfterIt) {
  InputField& field = AddInputField(Canvas::Create(Top(), "Canvas").GetNode(), "Name", place::Center({600, 100}));
  Tap(Screen::kSize / 2.f);
  // The text is only pushed, without a step, so it is still waiting when the next tap arrives. It
  // must reach the field before that tap takes the focus away.
  device->Push(TextEvent{TextEvent::Kind::Insert, "Momo"});
  Tap({10, 10});
  EXPECT_EQ(field.Text(), "Momo");
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(EngineTest, NothingRunsInTheBackgroundAndClosingPausesBeforeItQuits) {
  // Static, because the witness lives in the fixture's world and still refers to the log when the
  // test body has ended. It is cleared in case the test is repeated.
  static std::string log;
  log.clear();
  Top().AddChild("Witness").Add<Witness>(log);
  Send(AppEvent::Pause);
  Send(platform::LinkEvent{"link"});
  DeviceClock().Advance(100);
  Send(AppEvent::Resume);
  // The 100 seconds in the background count as real time, but not as time for the game.
  EXPECT_NEAR(Time::Real(), 100, 0.1);
  EXPECT_LT(Time::Unscaled(), 0.1);
  Send(AppEvent::Quit);
  Step();
  EXPECT_EQ(log, "pause link resume update pause quit ");
  EXPECT_EQ(runner->ExitStatus(), 0);
}

TEST_F(EngineTest, ALinkThatCameDuringTheStartReachesTheFirstScene) {
  static std::string log;
  log.clear();
  GetWorld().RegisterScene("First", [](Node& top) { top.AddChild("Witness").Add<Witness>(log); });
  // Setting the progress by hand makes the scene ready to start at once.
  GetWorld().LoadScene("First")->progress = SceneLoad::kReadyProgress;
  device->Push(platform::LinkEvent{"link"});
  // Quit is already queued before Run, which therefore returns by itself. The log shows that the
  // link still comes first, and only after the new scene's first update.
  device->Push(AppEvent::Quit);
  runner->Run();
  EXPECT_EQ(log, "update link pause quit ");
}

}  // namespace
}  // namespace engine
