// The designs of the eight stage effects: falling confetti, three crackers and four
// fireworks. Each is in full flight at the time at which photos show it.
#pragma once

#include <vector>

#include "framework/Prelude.h"

namespace Qb::Kivo {

// By effect ID.
std::vector<Template> StageEffectTemplates();

}  // namespace Qb::Kivo
