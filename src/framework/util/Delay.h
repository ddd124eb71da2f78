// Routines that wait and then call an action, if there is one.
#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace Qb::Kivo::Util {

// Neither pauses at all for a delay of 0 or less.
engine::Routine DelayMethodFrame(int _delayFrame, std::function<void()> _action);
engine::Routine DelayMethodTime(float _delayTime, bool _isRealTime, std::function<void()> _action);

}  // namespace Qb::Kivo::Util
