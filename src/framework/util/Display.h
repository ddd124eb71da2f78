// The screen's size in pixels and millimetres. The game's screen never changes,
// whatever the window does, so all of this is known when the game is built.
#pragma once

#include <numeric>

#include "engine/Screen.h"

namespace Qb::Kivo::Util {

// The resolution that layouts are designed for.
inline constexpr int BASE_DISPLAY_SIZE_W = 1080;
inline constexpr int BASE_DISPLAY_SIZE_H = 1920;
inline constexpr float INCH_CONV_MM = 25.4f;

constexpr float GetPlayDisplaySizeW() { return engine::Screen::kWidth; }
constexpr float GetPlayDisplaySizeH() { return engine::Screen::kHeight; }
constexpr void ResetPlayDisplaySize() {}

// The safe-area correction is switched off.
constexpr bool CheckUseSafeArea() { return false; }
constexpr bool CheckiPhoneX() { return false; }

// The screen's aspect ratio in lowest terms.
inline constexpr int AspectX = engine::Screen::kWidth / std::gcd(engine::Screen::kWidth, engine::Screen::kHeight);
inline constexpr int AspectY = engine::Screen::kHeight / std::gcd(engine::Screen::kWidth, engine::Screen::kHeight);
inline constexpr float AspectRate = static_cast<float>(AspectX) / AspectY;
constexpr void CalcScreenAspect() {}

// Whether the screen is narrower than the design, so that its width sets the scale.
constexpr bool GetCanvasScalerWidthOrHeight() {
  return AspectRate < static_cast<float>(BASE_DISPLAY_SIZE_W) / BASE_DISPLAY_SIZE_H;
}
constexpr float GetCanvasScalerScreenRate() {
  return GetCanvasScalerWidthOrHeight() ? GetPlayDisplaySizeW() / BASE_DISPLAY_SIZE_W
                                        : GetPlayDisplaySizeH() / BASE_DISPLAY_SIZE_H;
}

constexpr float GetDPI() { return engine::Screen::kDpi; }
constexpr float GetDisplayWidthMM() { return GetPlayDisplaySizeW() / GetDPI() * INCH_CONV_MM; }
constexpr float GetDisplayHeightMM() { return GetPlayDisplaySizeH() / GetDPI() * INCH_CONV_MM; }

// The pixels that a length in millimetres covers.
constexpr float GetDisplayPixelRequiredTargetSizeW(float _mm) {
  return _mm / GetDisplayWidthMM() * GetPlayDisplaySizeW();
}
constexpr float GetDisplayPixelRequiredTargetSizeH(float _mm) {
  return _mm / GetDisplayHeightMM() * GetPlayDisplaySizeH();
}
constexpr float GetDisplayPixelRequiredTargetSize(float _mm) {
  return (GetDisplayPixelRequiredTargetSizeW(_mm) + GetDisplayPixelRequiredTargetSizeH(_mm)) / 2;
}
constexpr engine::Vec2 GetDisplayPixelRequiredTargetVector(float _mm) {
  return {GetDisplayPixelRequiredTargetSizeW(_mm), GetDisplayPixelRequiredTargetSizeH(_mm)};
}

}  // namespace Qb::Kivo::Util
