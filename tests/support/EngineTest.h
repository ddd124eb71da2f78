// A running engine on the headless platform, with an empty world. Input goes in the way a player's does. Positions
// are screen pixels from the bottom left.
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "support/PlatformTest.h"

namespace support {

class EngineTest : public PlatformTest {
 protected:
  static constexpr int kFramesPerSecond = 60;

  EngineTest() { runner.emplace(seed); }

  // Quits as closing the window does and starts again with an empty world, the same files and the current `options`.
  void Restart() {
    runner->Quit();
    runner->Step();
    runner.reset();
    StartPlatform();
    runner.emplace(seed);
  }

  // Runs after every frame that the test steps.
  std::function<void()> checkFrame;

  engine::World& GetWorld() { return runner->GetWorld(); }
  engine::Node& Top() { return GetWorld().Top(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      device->GetHttp().Wait(platform::Http::kUnpacedWaitMs);
      runner->Step();
      if (checkFrame) checkFrame();
    }
  }
  void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

  // Whether the condition came true within that much game time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10) {
    for (int frame = 0; frame < seconds * kFramesPerSecond && !condition(); ++frame) Step();
    return condition();
  }

  // Each of these sends its event and steps the frame that sees it.
  void Send(platform::Event event) {
    device->Push(std::move(event));
    Step();
  }
  void Press(engine::Vec2 at, int finger = 0) { Send(platform::FingerEvent{FingerKind::Down, finger, at}); }
  void Move(engine::Vec2 to, int finger = 0) { Send(platform::FingerEvent{FingerKind::Move, finger, to}); }
  void Release(engine::Vec2 at, int finger = 0) { Send(platform::FingerEvent{FingerKind::Up, finger, at}); }
  void Wheel(float notches, engine::Vec2 at = engine::Screen::kSize / 2.f) { Send(platform::WheelEvent{notches, at}); }
  void Type(std::string text) { Send(platform::TextEvent{platform::TextEvent::Kind::Insert, std::move(text)}); }
  void Type(platform::EditKey key) { Send(platform::TextEvent{platform::TextEvent::Kind::Key, {}, key}); }

  void Tap(engine::Vec2 at) {
    Press(at);
    Release(at);
  }

  // Presses, moves evenly over that many frames and releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
    Press(from);
    for (int i = 1; i <= frames; ++i) Move(engine::Lerp(from, to, static_cast<float>(i) / frames));
    Release(to);
  }

  // Steps the frame in which the key goes down; it goes up in the next.
  void Back() {
    device->Push(platform::BackKeyEvent{true});
    Send(platform::BackKeyEvent{false});
  }

  // Goes to the background, lets that time pass (or turns the clock back) and returns.
  void Away(double seconds) {
    Send(platform::AppEvent::Pause);
    DeviceClock().Advance(seconds);
    Send(platform::AppEvent::Resume);
  }

  // Steps for that long and returns what was heard, as interleaved stereo samples.
  std::vector<float> Listen(double seconds) {
    std::vector<float> samples;
    for (int frame = 0; frame < std::lround(seconds * kFramesPerSecond); ++frame) {
      Step();
      samples.insert(samples.end(), runner->Heard().begin(), runner->Heard().end());
    }
    return samples;
  }

  // Rows run from the top.
  engine::Pixels Screenshot() { return runner->GetRenderer().Screenshot(GetWorld()); }

  int64_t seed = 1;  // for the next start
  std::optional<engine::Engine> runner;

 private:
  using FingerKind = platform::FingerEvent::Kind;
};

}  // namespace support
