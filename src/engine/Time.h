// The frame's clocks, in seconds. They belong to the current world and move only
// when it begins a frame, so a scripted run sees the same times as a live one.
#pragma once

#include <cstdint>

namespace engine::Time {

double Now();  // follows the time scale
double Delta();
double Unscaled();
double UnscaledDelta();
double Real();  // like Unscaled, but it also counts the time spent in the background
int64_t Frame();

double Scale();
void SetScale(double scale);

}  // namespace engine::Time
