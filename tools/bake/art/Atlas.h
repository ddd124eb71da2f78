// Packs many small images into one texture, with a transparent gap around each
// so that filtering never mixes neighbours.
#pragma once

#include <span>
#include <vector>

#include "bake/art/Image.h"

namespace bake {

struct Atlas {
  Image image;
  std::vector<Box> boxes;  // in the order of the images given
};

Atlas PackAtlas(std::span<const Image> images);

}  // namespace bake
