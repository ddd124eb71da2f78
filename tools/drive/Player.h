// Plays the game as a person does: it looks at what shows and acts only through the platform's input, stepping the
// engine as time passes. Positions are screen pixels from the bottom left. What cannot be done throws PlayError.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "platform/HeadlessPlatform.h"

namespace drive {

struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Finger { First, Second };

class Player {
 public:
  static constexpr double kPatienceSeconds = 60;

  Player(platform::HeadlessPlatform& device, engine::Engine& runner) : device(device), runner(runner) {}

  void Step(int frames = 1);
  void Wait(double seconds);

  // Whether some visible text holds this.
  bool Sees(std::string_view text) const;
  void WaitForText(std::string_view text);

  // Both wait until their target can be reached and has stopped moving and fading. Among texts, one that matches
  // whole comes before one that only holds `text`, and then the frontmost.
  void TapText(std::string_view text);
  void TapNode(std::string_view path);
  void Tap(engine::Vec2 at);

  void Press(engine::Vec2 at, Finger finger = Finger::First);
  void Move(engine::Vec2 to, double seconds);
  void Release(Finger finger = Finger::First);
  // Over the place that the first finger touched last.
  void Wheel(float notches);
  // Line breaks press Enter and '\b' presses Backspace.
  void Type(std::string_view text);
  void Back();
  void Away(double seconds);
  void OpenLink(std::string_view address);
  void CloseWindow();

  // The visible texts and the tappable nodes, one a line, with their screenshot positions.
  std::string DescribeTexts() const;
  std::string DescribeTappables() const;
  std::string Clipboard() const { return device.GetClipboard(); }
  bool IsTyping() const { return device.IsTextInputOn(); }
  bool HasQuit() const { return runner.HasQuit(); }

  void Shoot(const std::filesystem::path& png);
  void Record(const std::filesystem::path& wav, double seconds);

  // Run after every frame: one for measurements, and one for checks that hold throughout a run.
  std::function<void()> afterFrame;
  std::function<void()> checkFrame;

 private:
  using Candidates = std::function<std::vector<engine::Node*>()>;

  void Send(platform::Event event);
  void SendFinger(platform::FingerEvent::Kind kind, Finger finger, engine::Vec2 at);
  void WaitFor(const std::function<bool()>& condition, const std::string& complaint);
  void TapWhenSettled(const Candidates& candidates, const std::string& complaint);

  platform::HeadlessPlatform& device;
  engine::Engine& runner;
  std::array<engine::Vec2, 2> fingers{engine::Screen::kSize / 2.f, engine::Screen::kSize / 2.f};
};

// Between screen positions and screenshot positions, which count from the top; it is its own inverse.
inline engine::Vec2 FlipY(engine::Vec2 point) { return {point.x, engine::Screen::kHeight - point.y}; }

}  // namespace drive
