// Smooth, repeatable noise for things that should drift rather than jump.
#pragma once

namespace engine {

// 0 to 1, with features about one unit across.
float PerlinNoise(float x, float y);

}  // namespace engine
