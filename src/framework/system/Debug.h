// Where the game's log and debug-drawing calls go. They all do nothing, so the game writes no log; each takes its
// message or format, and optionally a context object, a colour or a duration.
#pragma once

namespace Qb::Kivo::Debug {

void Log(const auto&...) {}
void LogWarning(const auto&...) {}
void LogError(const auto&...) {}
void LogException(const auto&...) {}
void LogAssertion(const auto&...) {}

void LogFormat(const auto&...) {}
void LogWarningFormat(const auto&...) {}
void LogErrorFormat(const auto&...) {}
void LogAssertionFormat(const auto&...) {}

void Assert(bool /*condition*/, const auto&...) {}
void AssertFormat(bool /*condition*/, const auto&...) {}

inline void Break() {}
inline void DebugBreak() {}
inline void ClearDeveloperConsole() {}

void DrawLine(const auto& /*start*/, const auto& /*end*/, const auto&...) {}
void DrawRay(const auto& /*start*/, const auto& /*direction*/, const auto&...) {}

}  // namespace Qb::Kivo::Debug
