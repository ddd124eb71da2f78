/*
 * Builds asset names by putting a prefix before a number or a data name.
 */
#include "data/Define.h"

#include <cstdio>

namespace Qb::Kivo {

std::string NumberedName(std::string_view prefix, int id) {
  char digits[16];
  // Pads but does not cut: 7 gives "007" and 1234 stays "1234".
  std::snprintf(digits, sizeof digits, "%03d", id);
  return std::string(prefix).append(digits);
}

std::string TextureAssetName(std::string_view dataName) {
  return std::string(Define::KivoraAAPrefixTexture).append(dataName);
}

std::string XmlAnimAssetName(std::string_view dataName) {
  return std::string(Define::KivoraAAPrefixXML).append(dataName);
}

}  // namespace Qb::Kivo
