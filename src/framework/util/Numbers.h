// Float comparison, range mapping and angles between vectors in the plane.
#pragma once

#include <glm/vec2.hpp>
#include <limits>

namespace Qb::Kivo::Util {

inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();

// The tolerance is absolute, so large values must be equal to pass.
constexpr bool ApproximatelyEqual(float _a, float _b) { return _b - Epsilon <= _a && _a <= _b + Epsilon; }
constexpr bool FloatEquals(float _a, float _b, float /*_d*/ = 0.f) { return ApproximatelyEqual(_a, _b); }

inline constexpr float kUnitDiagonal = 0.70710677f;
inline constexpr glm::vec2 UnitVector2RightUp{kUnitDiagonal, kUnitDiagonal};
inline constexpr glm::vec2 UnitVector2RightDown{kUnitDiagonal, -kUnitDiagonal};
inline constexpr glm::vec2 UnitVector2LeftUp{-kUnitDiagonal, kUnitDiagonal};
inline constexpr glm::vec2 UnitVector2LeftDown{-kUnitDiagonal, -kUnitDiagonal};

// Carries a value from the range `_s_1` to `_e_1` into the range `_s_2` to `_e_2`.
float Map(float _val, float _s_1, float _e_1, float _s_2, float _e_2);
glm::vec2 Map(float _val, float _s_1, float _e_1, glm::vec2 _s_2, glm::vec2 _e_2);
float Map_Clamp(float _val, float _s_1, float _e_1, float _s_2, float _e_2);
glm::vec2 Map_Clamp(float _val, float _s_1, float _e_1, glm::vec2 _s_2, glm::vec2 _e_2);

float CrossVector2(glm::vec2 _v1, glm::vec2 _v2);
// In radians, 0 to pi.
float AngleVector2(glm::vec2 _v1, glm::vec2 _v2);
float AngleDegreeVector2(glm::vec2 _v1, glm::vec2 _v2);
// Negative when the second vector lies counterclockwise of the first.
float AngleSignVector2(glm::vec2 _v1, glm::vec2 _v2);
float AngleDegreeSignVector2(glm::vec2 _v1, glm::vec2 _v2);

glm::vec2 RotateVector2(glm::vec2 _v, float _rad);
glm::vec2 RotateDegreeVector2(glm::vec2 _v, float _deg);

constexpr float Identity(float value) { return value; }

}  // namespace Qb::Kivo::Util
