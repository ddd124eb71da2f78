// Owns the world and the services around it and runs the frame: events, input, pointer dispatch, updates, layout and
// drawing, always 60 steps a second. It stands on the current platform, and there is one at a time.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

namespace platform {
class Platform;
}

namespace engine {

class Assets;
class Audio;
class Renderer;

class Engine {
 public:
  static Engine& Get();
  static bool Exists();

  // A seed makes the run repeatable: the same random numbers, and loads that take the same frames on every machine.
  explicit Engine(std::optional<int64_t> seed = std::nullopt);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  World& GetWorld() { return *world; }
  Input& GetInput() { return input; }
  Renderer& GetRenderer() { return *renderer; }

  // Ends the game once this frame is over. Components get OnPause(true) and then OnQuit, as on a phone.
  void Quit(int status = 0);
  // Reports the reason on stderr and quits with a failure status.
  void Fail(std::string_view reason);
  // The reason of the first Fail; empty without one.
  const std::string& Failure() const { return failure; }
  bool HasQuit() const { return hasQuit; }
  int ExitStatus() const { return quitStatus.value_or(0); }
  bool IsPaused() const { return pausedAtMs.has_value(); }

  // Components get OnLowMemory at the beginning of the next frame.
  void RaiseLowMemory() { events.push_back(platform::AppEvent::LowMemory); }

  // These pace the drawing only. Display refreshes a picture (0: do not wait), and pictures a second when not waiting.
  // A picture that has not changed is not drawn again, and an unfocused window gets one picture in
  // kStepsAPictureUnfocused steps at most: one a second, so that a game left open beside other work costs little
  // more than its simulation and its sound, which go on at their pace.
  void SetVerticalSync(int refreshes);
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
  int VerticalSync() const { return verticalSync; }
  int TargetFrameRate() const { return targetFrameRate; }

  // Steps and draws in real time until the game quits or `seconds` have passed, and returns its exit status.
  int Run(double seconds = std::numeric_limits<double>::infinity());

  // One frame without drawing. In the background it only looks for events, and after quitting it does nothing.
  void Step();
  // Draws and presents the frame if it is due and it differs from the last one presented, or the window has lost it.
  // `now` is a steady time in seconds. Returns whether it drew.
  bool DrawIfDue(double now);
  int64_t DrawnFrames() const { return drawnFrames; }

  static constexpr int kStepsAPictureUnfocused = 60;

  // Without a sound device: the interleaved stereo samples of the last frame.
  std::span<const float> Heard() const { return heard; }

  // How long the last frame took without its drawing, which includes that of photos.
  double UpdateSeconds() const { return updateSeconds; }
  // The same frame as the main thread spent it: on the processor, and how often it waited for something (the disk,
  // another thread) or had to give way to another program. For measurements, which must tell the game's own work
  // from the machine's; it is taken only once they ask for it, and zero until then.
  struct UpdateCost {
    double processorSeconds = 0;
    long waits = 0;
    long preemptions = 0;
  };
  void MeasureUpdateCosts() { measuringCosts = true; }
  const UpdateCost& LastUpdateCost() const { return updateCost; }

 private:
  void HandleEvents(bool block);
  void Handle(platform::AppEvent event);
  void SetPaused(bool paused);
  void Advance();
  void StepAudio();
  void FinishQuitting();
  bool Draw(bool always);

  platform::Platform& device;
  Input input;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<World> world;

  std::vector<platform::Event> events;
  std::vector<float> heard;                     // empty while a sound device pulls the mixer
  std::vector<platform::WindowPart> presented;  // the parts of the window drawn anew
  std::optional<int64_t> pausedAtMs;
  std::optional<int> quitStatus;
  std::string failure;
  bool hasQuit = false;
  double updateSeconds = 0;
  UpdateCost updateCost;
  bool measuringCosts = false;
  int verticalSync = 1;
  int targetFrameRate = 0;
  bool focused = true;
  bool mustDraw = true;  // the window has lost its picture
  int stepsSinceDrawn = 0;
  int64_t drawnFrames = 0;
  double drawDue = 0;
};

}  // namespace engine
