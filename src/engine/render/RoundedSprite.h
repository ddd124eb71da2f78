// A white rectangle with round corners, made in code for the few overlays that must work without any bundle.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

// Stretches as nine slices; `radius` is in pixels.
Sprite RoundedSprite(int radius);

}  // namespace engine
