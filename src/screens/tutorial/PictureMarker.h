// Cuts a tutorial message at its picture, which is written as "!image3!" on a line of its own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Qb::Kivo {

struct PictureMarker {
  // None when the text has no whole marker.
  static std::optional<PictureMarker> Find(std::string_view text);

  std::string before, after;  // without the line breaks around the marker
  int number = -1;            // -1 when it cannot be read

  bool operator==(const PictureMarker&) const = default;
};

}  // namespace Qb::Kivo
