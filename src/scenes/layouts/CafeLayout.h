// The café screen's seven panels, and its wiring to the stage.
#pragma once

#include "scenes/stage/StageLayout.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {

// The house ad's popup goes beside the screen, on a canvas of its own.
void BuildCafe(CanvasMain& screen, const Stage& stage);

}  // namespace Qb::Kivo
