/*
 * Steps nested coroutines and builds the waits from them. An awaited routine is stored in the
 * promise of the one awaiting it, and Step works inwards, resuming the outer one once the inner
 * has ended.
 */
#include "engine/scene/Routine.h"

#include "engine/Time.h"

namespace engine {
namespace {

Routine WaitOnClock(double (*clock)(), double seconds) {
  // Sixty frame times do not add up to exactly one second.
  constexpr double kRoundingSlack = 1e-6;
  // Routines start suspended, so the clock is read at the first step, not when the wait is made.
  const double end = clock() + seconds - kRoundingSlack;
  do {
    co_await NextFrame();
  } while (clock() < end);
}

}  // namespace

bool Routine::Step(const bool* stopped) {
  while (*this) {
    promise_type& promise = frame.promise();
    if (promise.nested.frame) {
      if (promise.nested.Step(stopped)) return true;
      promise.nested = {};
    }
    // Checked after the nested routine, which may have stopped the whole chain.
    if (stopped && *stopped) return false;
    promise.value.reset();
    promise.waitsForEndOfFrame = false;
    frame.resume();
    // A newly awaited routine is begun in this same step by going round again.
    if (!frame.done() && !promise.nested.frame) return true;
  }
  return false;
}

const Routine::promise_type& Routine::Innermost() const {
  const promise_type& promise = frame.promise();
  return promise.nested ? promise.nested.Innermost() : promise;
}

std::optional<float> Routine::Current() const { return *this ? Innermost().value : std::nullopt; }

Routine WaitSeconds(double seconds) { return WaitOnClock(Time::Now, seconds); }
Routine WaitUnscaledSeconds(double seconds) { return WaitOnClock(Time::Unscaled, seconds); }

Routine WaitFrames(int count) {
  for (int i = 0; i < count; ++i) co_await NextFrame();
}

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

}  // namespace engine
