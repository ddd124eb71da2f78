/*
 * Drives the game in fixed steps of simulation and draws separately from them, when a picture is
 * due. Run sleeps until a step is due, catches up on missed ones and then offers a picture to
 * DrawIfDue. Step handles the events first, then advances the world by one frame, and finally
 * carries out a requested quit. Pausing and quitting are states that events and components set and
 * that these methods check, so a frame that has begun is completed before the game ends.
 */
#include "engine/Engine.h"

#include <sys/resource.h>
#include <time.h>

#include <cassert>
#include <chrono>
#include <random>
#include <thread>

#include "engine/Random.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/EventSystem.h"
#include "platform/Memory.h"
#include "platform/Platform.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kStep{World::kStepSeconds};
// After a longer stall the game goes on from where it was instead of racing to catch up.
constexpr Seconds kLongestBacklog{0.25};
// A step may run this much early, so that a 60 Hz display gets exactly one a picture despite jitter.
constexpr Seconds kSlack{0.004};
// The time in seconds that FinishQuitting grants to uploads.
constexpr double kUploadGraceSeconds = 3;

// Set at the end of the constructor and cleared once the world is gone. Engine::Get() therefore
// works in the destructors of components, but not yet while the engine's own members are being
// constructed.
Engine* current = nullptr;

// Seconds since the clock's own epoch, so a value has meaning only in comparison with another one.
// DrawIfDue expects its time on this scale.
Seconds SteadyNow() { return std::chrono::steady_clock::now().time_since_epoch(); }

// The thread's clock is exact; the user and system times of its usage are each kept from running backwards, which can
// shift processor time from one frame to the next.
Engine::UpdateCost ThreadCostSoFar() {
  // These are running totals of the calling thread; Advance takes them before and after a frame
  // and keeps the difference.
  timespec processor{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return {static_cast<double>(processor.tv_sec) + processor.tv_nsec / 1e9, usage.ru_nvcsw, usage.ru_nivcsw};
}

}  // namespace

Engine& Engine::Get() {
  assert(current);
  return *current;
}

bool Engine::Exists() { return current != nullptr; }

Engine::Engine(std::optional<int64_t> seed)
    : device(platform::Platform::Get()),
      audio(std::make_unique<Audio>()),
      assets(std::make_unique<Assets>(device.GetFolders().bundles, seed.has_value())),
      renderer(std::make_unique<Renderer>()),
      world(std::make_unique<World>()) {
  platform::TuneAllocator();
  std::random_device entropy;
  // Two 32-bit draws make one 64-bit seed. The first is widened before the shift, since shifting a
  // 32-bit value by 32 bits is undefined.
  Random::Global().Seed(seed ? *seed : static_cast<int64_t>(uint64_t{entropy()} << 32 | entropy()));
  if (!device.StartAudio(Audio::kSampleRate, [this](std::span<float> samples) { audio->Render(samples); })) {
    // With no device to pull samples, the engine renders them itself, one step's worth at a time:
    // at 48000 Hz that would be 800 for each channel. StepAudio takes a non-empty buffer as the
    // sign to do so.
    heard.resize(std::lround(Audio::kSampleRate * World::kStepSeconds) * Audio::kChannels);
  }
  current = this;
}

Engine::~Engine() {
  // The device's callback uses the mixer through this engine, so it has to end before any member
  // is destroyed.
  device.StopAudio();
  // Destroyed by hand while Get() still answers and the renderer, the assets and the mixer still
  // exist, as components may use them on their way out.
  world.reset();
  current = nullptr;
}

void Engine::Quit(int status) {
  // The first status other than 0 stays. A plain Quit() after a Fail leaves the failure in place,
  // while a Fail after a plain Quit() still turns the status into a failure.
  if (quitStatus.value_or(0) == 0) quitStatus = status;
}

void Engine::Fail(std::string_view reason) {
  platform::Report(reason);
  if (failure.empty()) failure = reason;
  Quit(EXIT_FAILURE);
}

void Engine::SetVerticalSync(int refreshes) {
  verticalSync = refreshes;
  device.SetSwapInterval(refreshes);
}

int Engine::Run(double seconds) {
  Advance();  // opens the first scene, so that a link that came during the start has someone to take it
  // Taken after the first frame, so that the time it took to open the scene does not count as
  // missed steps.
  Seconds stepDue = SteadyNow();
  const Seconds end = stepDue + Seconds(seconds);
  while (!hasQuit && SteadyNow() < end) {
    if (IsPaused()) {
      // Nothing moves in the background, so this waits for an event instead of spinning. Step is
      // not called here, hence the separate FinishQuitting for a quit that arrives during the
      // pause. Resetting stepDue keeps the time away from being caught up.
      HandleEvents(true);
      FinishQuitting();
      stepDue = SteadyNow();
      continue;
    }
    std::this_thread::sleep_for(stepDue - kSlack - SteadyNow());
    const Seconds now = SteadyNow();
    // If a step was due at 10.0 and it is now 11.0, the due time moves to 10.75, and about 16
    // steps follow instead of 61.
    stepDue = std::max(stepDue, now - kLongestBacklog);
    // The first step is unconditional, because the sleep ends up to kSlack before the step is due
    // and the condition would still be false.
    do {
      Step();
      stepDue += kStep;
    } while (stepDue <= now);
    DrawIfDue(now.count());
  }
  return ExitStatus();
}

bool Engine::DrawIfDue(double now) {
  if (hasQuit || IsPaused()) return false;
  // A focused window goes by time, an unfocused one by steps of the simulation. As long as drawDue
  // is not moved on, which takes a target rate without vertical sync, a focused window is due at
  // each call.
  const bool due = focused ? now + kSlack.count() >= drawDue : stepsSinceDrawn >= kStepsAPictureUnfocused;
  if (!mustDraw && !due) return false;
  // An unchanged picture returns here without touching the counters, so the next call looks again
  // and a change does not wait for another full period.
  if (!Draw(std::exchange(mustDraw, false))) return false;
  ++drawnFrames;
  stepsSinceDrawn = 0;
  // Counting on from the planned time and not from now keeps small delays from adding up. At 30
  // pictures a second, 5.000 becomes 5.033 even if it is already 5.001; after a long gap, now
  // takes over, so that no burst follows.
  if (verticalSync == 0 && targetFrameRate > 0) drawDue = std::max(drawDue + 1.0 / targetFrameRate, now);
  return true;
}

void Engine::Step() {
  if (hasQuit) return;
  HandleEvents(false);
  // An event may have just paused or ended the game, in which case the world does not move any
  // more. A quit requested during Advance lets that frame finish first.
  if (!IsPaused() && !quitStatus) Advance();
  FinishQuitting();
}

void Engine::HandleEvents(bool block) {
  device.PollEvents(events, block);
  // The size is read anew each time and elements are reached by index, since an added event can
  // reallocate the list and would invalidate iterators. Such an event is handled in this same
  // pass.
  for (size_t i = 0; i < events.size(); ++i) {
    const platform::Event event = std::move(events[i]);  // a hook may add to the list
    input.Feed(event);
    if (const auto* appEvent = std::get_if<platform::AppEvent>(&event)) Handle(*appEvent);
    if (const auto* link = std::get_if<platform::LinkEvent>(&event)) {
      world->Broadcast([link](Component& component) { component.OnLink(link->address); });
    }
  }
  events.clear();
}

void Engine::Handle(platform::AppEvent event) {
  using enum platform::AppEvent;
  if (event == Pause || event == Resume) SetPaused(event == Pause);
  if (event == FocusLost || event == FocusGained) focused = event == FocusGained;
  if (event == Exposed || event == Resume) mustDraw = true;
  if (event == LowMemory) world->Broadcast([](Component& component) { component.OnLowMemory(); });
  // Within this function the bare name Quit means the enumerator, so the method needs this->.
  if (event == Quit) this->Quit();
}

void Engine::SetPaused(bool paused) {
  // Makes repeated calls harmless: a quit from the background calls this again, and components
  // still get a single OnPause(true). It also guarantees that pausedAtMs has a value when the
  // pause ends.
  if (paused == IsPaused()) return;
  const int64_t now = device.GetClock().NowMs();
  // The world's real time includes the pause: from 1000 ms to 91000 ms it gains 90 seconds. A
  // clock that was set back in between counts as no time at all. This has to come before the next
  // line, which clears the start of the pause.
  if (!paused) world->clock.real += std::max<int64_t>(now - *pausedAtMs, 0) / 1000.0;
  pausedAtMs = paused ? std::optional(now) : std::nullopt;
  device.PauseAudio(paused);
  // Comes last, so that a component that asks IsPaused() in its hook already gets the new state.
  world->Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void Engine::Advance() {
  const Seconds start = SteadyNow();
  const UpdateCost before = measuringCosts ? ThreadCostSoFar() : UpdateCost{};
  ++stepsSinceDrawn;
  device.GetClock().Advance(World::kStepSeconds);
  input.BeginFrame();
  StepAudio();
  assets->Step();
  device.GetHttp().Poll(World::kStepSeconds);
  world->BeginFrame();
  // Pointer events reach their widgets before the updates, so what a handler changes is seen by
  // Update in the same frame.
  EventSystem::Dispatch();
  world->Update();
  world->LateUpdate();
  world->EndFrame();
  updateSeconds = (SteadyNow() - start).count();
  if (measuringCosts) {
    const UpdateCost after = ThreadCostSoFar();
    updateCost = {after.processorSeconds - before.processorSeconds, after.waits - before.waits,
                  after.preemptions - before.preemptions};
  }
  // Stands after both measurements, so that its work is not counted as part of the update.
  renderer->Step(*world);
}

void Engine::StepAudio() {
  if (!heard.empty()) audio->Render(heard);
  audio->Step();
  // This only queues an event; components hear of it when the events are next handled, not in the
  // middle of this frame.
  if (audio->TakeLowMemory()) RaiseLowMemory();
}

void Engine::FinishQuitting() {
  if (!quitStatus) return;
  SetPaused(true);
  // Components are told before the uploads are finished, so that one started in OnQuit is still
  // included. hasQuit is set last and stops Step, DrawIfDue and the loop in Run.
  world->Broadcast([](Component& component) { component.OnQuit(); });
  device.GetHttp().FinishUploads(kUploadGraceSeconds);
  hasQuit = true;
}

bool Engine::Draw(bool always) {
  const platform::Letterbox box = device.GetLetterbox();
  const PixelRect viewport{box.origin.x, box.origin.y, box.size.x, box.size.y};
  // Without `always`, an unchanged picture ends here, and nothing is presented.
  if (!renderer->DrawScreen(*world, {box.window.x, box.window.y}, viewport, always)) return false;
  presented.clear();
  // Passes on just the redrawn parts, so the device is told which areas of the window are new.
  for (const PixelRect& part : renderer->DrawnParts()) presented.push_back({part.x, part.y, part.width, part.height});
  device.Present(presented);
  return true;
}

}  // namespace engine
