/*
 * Splits a message at its first picture marker into the text before it, the text after it and the
 * picture's number.
 */
#include "screens/tutorial/PictureMarker.h"

#include <algorithm>
#include <charconv>

namespace Qb::Kivo {

std::optional<PictureMarker> PictureMarker::Find(std::string_view text) {
  constexpr std::string_view kOpening = "!image";
  const size_t start = text.find(kOpening);
  if (start == text.npos) return std::nullopt;
  const size_t end = text.find('!', start + 1);
  if (end == text.npos) return std::nullopt;

  // One character is dropped on each side for the line breaks. When the marker ends the text, end
  // + 2 lies past its size, and substr would throw without the min.
  PictureMarker marker{.before = std::string(text.substr(0, start > 0 ? start - 1 : 0)),
                       .after = std::string(text.substr(std::min(end + 2, text.size())))};
  const char* last = text.data() + end;
  if (std::from_chars(text.data() + start + kOpening.size(), last, marker.number).ptr != last) marker.number = -1;
  return marker;
}

}  // namespace Qb::Kivo
