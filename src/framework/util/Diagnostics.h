// Places for logging and timing while a fault is hunted. The game writes no log,
// so they do nothing.
#pragma once

#include <string_view>

#include "engine/Time.h"
#include "platform/Platform.h"

namespace Qb::Kivo::Util {

inline void Log(std::string_view /*_message*/, std::string_view /*_file*/ = {}, int /*_line*/ = 0,
                std::string_view /*_member*/ = {}) {}
inline void Log_Mes_Only(std::string_view /*_message*/) {}
inline void ShowToast(std::string_view /*_text*/) {}

inline double timerStartTime = 0;
inline void TimerStart() { timerStartTime = engine::Time::Real(); }
inline void TimerStop(std::string_view /*_message*/) {}

// What hosts the game.
inline platform::Platform& GetCurrentActivity() { return platform::Platform::Get(); }
inline platform::Platform& GetCurrentContext() { return GetCurrentActivity(); }

}  // namespace Qb::Kivo::Util
