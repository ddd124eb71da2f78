/*
 * Moves a value towards a target like a damped spring, and evaluates curves piece by piece between
 * neighbouring keys.
 */
#include "engine/Math.h"

#include <glm/gtx/spline.hpp>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  constexpr float kShortestTime = 1e-4f;
  // Keeps the division below finite for a time of zero.
  smoothTime = std::max(smoothTime, kShortestTime);
  const float stiffness = 2 / smoothTime;
  const float reach = maxSpeed * smoothTime;
  // Limiting the distance limits the speed: with 10 a second and a time of 0.5 the spring pulls
  // from at most 5 away.
  const float offset = std::clamp(current - target, -reach, reach);

  // The exact solution of the spring over deltaTime.
  const float decay = std::exp(-stiffness * deltaTime);
  const float drift = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * drift) * decay;
  const float next = current - offset + (offset + drift) * decay;
  // Going from 0 to 10, a step to 9 gives a negative product and stands; a step to 11 gives a
  // positive one and stops at the target.
  if ((target - current) * (next - target) <= 0) return next;
  velocity = 0;
  return target;
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // The slopes stay 0, so the curve is level at both ends.
  return Curve({{startTime, startValue}, {endTime, endValue}});
}

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  // The first key strictly after `time`, so the span below is above zero even when keys share a
  // time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *std::prev(next);
  const float span = next->time - last.time;
  using glm::vec1;
  // Hermite tangents are per whole span: a slope of 3 over 2 seconds becomes 6.
  return glm::hermite(vec1(last.value), vec1(last.slopeOut * span), vec1(next->value), vec1(next->slopeIn * span),
                      (time - last.time) / span)
      .x;
}

}  // namespace engine
