// Work that is spread over frames, written as a coroutine. A component starts one
// with StartRoutine, or its holder steps it by hand. Inside one:
//
//   co_await NextFrame();     // pause until the next step
//   co_yield 0.5f;            // the same, leaving a value in Current()
//   co_await OtherRoutine();  // run it to its end, beginning now, and go on in the step in which it ends
#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

struct NextFrame {};
// Pauses until this frame's updates and layout are done. A routine that is stepped by hand simply pauses.
struct EndOfFrame {};

class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Runs to the next pause. False once the routine has ended, and for an empty one.
  bool Step() { return Step(nullptr); }
  // True while there is something left to step.
  explicit operator bool() const { return frame && !frame.done(); }
  // What the last pause yielded, also from a nested routine.
  std::optional<float> Current() const;

 private:
  friend class World;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame(frame) {}
  bool Step(const bool* stopped);
  const promise_type& Innermost() const;

  Frame frame;
};

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always yield_value(float yielded) {
    value = yielded;
    return {};
  }
  std::suspend_always await_transform(NextFrame) { return {}; }
  std::suspend_always await_transform(EndOfFrame) {
    waitsForEndOfFrame = true;
    return {};
  }
  std::suspend_always await_transform(Routine&& inner) {
    nested = std::move(inner);
    return {};
  }

  Routine nested;
  std::optional<float> value;
  bool waitsForEndOfFrame = false;
};

// The timed waits pause at least once. WaitUntil and WaitFrames(0) may end without a pause.
Routine WaitSeconds(double seconds);
Routine WaitUnscaledSeconds(double seconds);
Routine WaitFrames(int count);
Routine WaitUntil(std::function<bool()> condition);

}  // namespace engine
