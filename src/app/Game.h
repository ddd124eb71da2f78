// Puts the game onto a running engine: hands the settings to the tables, registers the scenes and opens the first.
#pragma once

#include "engine/Engine.h"

namespace Qb::Kivo {

void StartGame(engine::Engine& runner);

}  // namespace Qb::Kivo
