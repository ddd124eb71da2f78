/*
 * Maps floats between ranges and measures or turns plane vectors. Clamped and vector mappings
 * build on the scalar Map, and degree versions wrap the radian ones.
 */
#include "framework/util/Numbers.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace Qb::Kivo::Util {
namespace {

float LengthOrOne(glm::vec2 vector) {
  const float length = glm::length(vector);
  // Gives a zero vector a divisor of 1, so AngleVector2 returns a quarter turn instead of NaN.
  return length == 0.f ? 1.f : length;
}

}  // namespace

float Map(float _val, float _s_1, float _e_1, float _s_2, float _e_2) {
  // The source ends must differ. Values beyond them extrapolate: 15 from 0–10 into 0–100 gives
  // 150.
  return (_val - _s_1) / (_e_1 - _s_1) * (_e_2 - _s_2) + _s_2;
}

glm::vec2 Map(float _val, float _s_1, float _e_1, glm::vec2 _s_2, glm::vec2 _e_2) {
  return {Map(_val, _s_1, _e_1, _s_2.x, _e_2.x), Map(_val, _s_1, _e_1, _s_2.y, _e_2.y)};
}

float Map_Clamp(float _val, float _s_1, float _e_1, float _s_2, float _e_2) {
  // Clamping needs _s_1 no greater than _e_1; Map itself accepts a descending source range.
  return Map(glm::clamp(_val, _s_1, _e_1), _s_1, _e_1, _s_2, _e_2);
}

glm::vec2 Map_Clamp(float _val, float _s_1, float _e_1, glm::vec2 _s_2, glm::vec2 _e_2) {
  return Map(glm::clamp(_val, _s_1, _e_1), _s_1, _e_1, _s_2, _e_2);
}

float CrossVector2(glm::vec2 _v1, glm::vec2 _v2) { return _v1.x * _v2.y - _v1.y * _v2.x; }

float AngleVector2(glm::vec2 _v1, glm::vec2 _v2) {
  // Rounding can push the cosine of opposite vectors just below -1.
  return std::acos(std::clamp(glm::dot(_v1, _v2) / (LengthOrOne(_v1) * LengthOrOne(_v2)), -1.f, 1.f));
}

float AngleDegreeVector2(glm::vec2 _v1, glm::vec2 _v2) { return glm::degrees(AngleVector2(_v1, _v2)); }

float AngleSignVector2(glm::vec2 _v1, glm::vec2 _v2) {
  const float angle = AngleVector2(_v1, _v2);
  // From (1, 0) to (0, 1) the cross product is 1, giving minus pi/2.
  return CrossVector2(_v1, _v2) > 0.f ? -angle : angle;
}

float AngleDegreeSignVector2(glm::vec2 _v1, glm::vec2 _v2) { return glm::degrees(AngleSignVector2(_v1, _v2)); }

glm::vec2 RotateVector2(glm::vec2 _v, float _rad) {
  const float cosine = std::cos(_rad);
  const float sine = std::sin(_rad);
  // Positive angles turn counterclockwise, opposite to AngleSignVector2, so negate its result
  // before rotating by it.
  return {_v.x * cosine - _v.y * sine, _v.x * sine + _v.y * cosine};
}

glm::vec2 RotateDegreeVector2(glm::vec2 _v, float _deg) { return RotateVector2(_v, glm::radians(_deg)); }

}  // namespace Qb::Kivo::Util
