// How asset names are put together. The tables hold data names ("goods_005"); the prefix in front of one picks the
// bundle that it is loaded from.
#pragma once

#include <string>
#include <string_view>

namespace Qb::Kivo {

struct Define {
  static constexpr char KivoraAAPrefixXML[] = "XmlAnim_Kivora_";
  static constexpr char KivoraAAPrefixTexture[] = "Texture_";
};

// `prefix` and the id in three digits: ("bg_", 7) gives "bg_007".
std::string NumberedName(std::string_view prefix, int id);

// "Texture_" + dataName.
std::string TextureAssetName(std::string_view dataName);
// "XmlAnim_Kivora_" + dataName.
std::string XmlAnimAssetName(std::string_view dataName);

}  // namespace Qb::Kivo
