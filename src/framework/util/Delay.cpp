/*
 * Coroutines that suspend for a delay before running the action; parameters are taken by value so
 * that the coroutine owns them while it waits.
 */
#include "framework/util/Delay.h"

namespace Qb::Kivo::Util {

using engine::Routine;

Routine DelayMethodFrame(int _delayFrame, std::function<void()> _action) {
  co_await engine::WaitFrames(_delayFrame);
  if (_action) _action();
}

Routine DelayMethodTime(float _delayTime, bool _isRealTime, std::function<void()> _action) {
  const auto wait = _isRealTime ? engine::WaitUnscaledSeconds : engine::WaitSeconds;
  if (_delayTime > 0) co_await wait(_delayTime);
  if (_action) _action();
}

}  // namespace Qb::Kivo::Util
