#include "framework/locale/TextMarkup.h"

namespace Qb::Kivo {

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
  if (token.empty()) return text;
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

std::string ConvertKakkoToRichTextColorTag(std::string text) {
  constexpr std::pair<std::string_view, std::string_view> kTags[] = {
      {"【", "<color=#FF6704>"}, {"】", "</color>"}, {"『", "<color=#FF0000>"}, {"』", "</color>"}};
  for (const auto& [bracket, tag] : kTags) text = ReplaceAll(std::move(text), bracket, tag);
  return text;
}

}  // namespace Qb::Kivo
