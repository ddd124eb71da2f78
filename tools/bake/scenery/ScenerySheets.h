// Contact sheets of the goods, dishes, icons and places, with birds seated from the
// pose sets exactly as the café seats them.
#pragma once

#include "bake/art/Gallery.h"

namespace bake {

void WriteScenerySheets(Gallery& gallery, const fs::path& folder);

}  // namespace bake
