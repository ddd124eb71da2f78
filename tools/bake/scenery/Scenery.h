// Every picture that is not a bird: the places, goods, dishes and icons, and the
// pictures that the screens' layouts use directly.
#pragma once

#include "bake/Plan.h"

namespace bake {

void PlanScenery(Plan& plan);

}  // namespace bake
