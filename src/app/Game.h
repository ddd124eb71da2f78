// Puts the game onto a running engine: finishes a transfer that was cut short, hands the settings to the tables,
// registers the scenes and opens the first.
#pragma once

#include "engine/Engine.h"

namespace Qb::Kivo {

// Throws platform::StartError.
void StartGame(engine::Engine& runner);

}  // namespace Qb::Kivo
