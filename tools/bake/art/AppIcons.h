// The game's icon for the desktop's menus and task bars: PNGs at the sizes that icon themes use, drawn from the same
// SVG as the icon inside the game, laid out as an icon theme folder (SIZExSIZE/apps/kivora.png).
#pragma once

#include "bake/Plan.h"

namespace bake {

// Writes only the files that have changed, so that an installation is not redone at every build.
void WriteAppIcons(const fs::path& svgFile, const fs::path& themeFolder);

}  // namespace bake
