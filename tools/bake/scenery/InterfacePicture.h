// A drawing of content/art/ui. It is an ordinary SVG that may also show baked art:
//   <image href="baked:Texture_goods_004" .../>           a texture, or an interface picture that borrows nothing
//   <use href="baked:XmlAnim_Kivora_goods_013/2/10" .../>  action 2 at tick 10 (both optional), its origin at x, y
#pragma once

#include <string>
#include <string_view>

#include "bake/art/Image.h"

namespace bake {

bool BorrowsBakedArt(std::string_view svg);

// At the size that the drawing states. The bundles are opened only when it borrows from them.
Image RenderInterfacePicture(std::string svg, const fs::path& bundleFolder);

}  // namespace bake
