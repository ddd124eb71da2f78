// The characters' share of the bake: one job for each rig in
// content/art/birds/cast, and the contact sheets that show the result.
#pragma once

#include "bake/Plan.h"
#include "bake/art/Gallery.h"
#include "bake/birds/Rig.h"

namespace bake {

// Every character, in the order of the files' names.
std::vector<Rig> LoadCast(const Plan& plan);

void PlanBirds(Plan& plan);

// The cast, each pose across the cast, each character's poses and playing, and the still pictures.
void WriteBirdSheets(const Plan& plan, Gallery& gallery, const fs::path& folder);

}  // namespace bake
