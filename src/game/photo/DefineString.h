// The fixed texts of albums and tags, in the current language.
#pragma once

#include <string>

namespace Qb::Kivo {

struct DefineString {
  static std::string GetAlbumName();  // of a free album
  static std::string GetTagName();    // of a tag that the player has not named
  static std::string GetShareHashTag();
};

}  // namespace Qb::Kivo
