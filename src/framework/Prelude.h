// The engine's basics, under their short names, for all of the game's code.
#pragma once

#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/World.h"

namespace Qb::Kivo {

using namespace engine;

}  // namespace Qb::Kivo
