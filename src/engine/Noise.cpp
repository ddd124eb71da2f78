/*
 * Shifts GLM's Perlin noise from around -1..1 into 0..1, clamped.
 */
#include "engine/Noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/Math.h"

namespace engine {

float PerlinNoise(float x, float y) { return Clamp01((glm::perlin(Vec2(x, y)) + 1) / 2); }

}  // namespace engine
