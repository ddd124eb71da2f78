// Adds everything audible to the bake: one job for each track, preview and sound of content/music.
#pragma once

#include "bake/Plan.h"
#include "bake/music/Score.h"

namespace bake::music {

Orchestra LoadOrchestra(const fs::path& content);
// The score whose file name starts with the song's number and a dash.
Score LoadScore(const fs::path& content, int song, const Orchestra& orchestra);

void PlanMusic(Plan& plan);

}  // namespace bake::music
