// The overlay of the tutorial and the tips, and the controls that its spotlight marks.
#pragma once

#include "scenes/stage/StageLayout.h"

namespace Qb::Kivo {

class CanvasAdvice;

void BuildTutorial(CanvasAdvice& screen, const Stage& stage);

}  // namespace Qb::Kivo
