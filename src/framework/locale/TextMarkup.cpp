#include "framework/locale/TextMarkup.h"

namespace Qb::Kivo {

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
  if (token.empty()) return text;
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

std::string ConvertHighlights(std::string text) {
  return ReplaceAll(ReplaceAll(std::move(text), "【", "<color=#FF6704>"), "】", "</color>");
}

std::string ConvertKakkoToRichTextColorTag(std::string text) {
  return ReplaceAll(ReplaceAll(ConvertHighlights(std::move(text)), "『", "<color=#FF0000>"), "』", "</color>");
}

}  // namespace Qb::Kivo
