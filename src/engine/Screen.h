// The screen as the game sees it, whatever the window's size: a portrait phone, with the origin at the bottom left.
#pragma once

#include "engine/Math.h"
#include "platform/Events.h"

namespace engine::Screen {

inline constexpr int kWidth = platform::kScreenWidth;
inline constexpr int kHeight = platform::kScreenHeight;
inline constexpr float kDpi = platform::kScreenDpi;
inline constexpr Vec2 kSize{kWidth, kHeight};
// A window has no notch.
inline constexpr Rect kSafeArea{0, 0, kWidth, kHeight};

}  // namespace engine::Screen
