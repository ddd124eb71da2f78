/*
 * Replaces tokens in a text; the highlight conversions use it to swap opening and closing brackets
 * for colour tags.
 */
#include "framework/locale/TextMarkup.h"

#include "framework/system/AppDefine.h"

namespace Qb::Kivo {
namespace {

std::string ColorBetween(std::string text, std::string_view open, std::string_view close, const std::string& code) {
  return ReplaceAll(ReplaceAll(std::move(text), open, "<color=#" + code + ">"), close, "</color>");
}

}  // namespace

std::string ReplaceAll(std::string text, std::string_view token, std::string_view value) {
  // An empty token is found at any position, so the loop would not end.
  if (token.empty()) return text;
  // Putting "aa" for the "a" at 0 goes on at 2, past both new letters.
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

std::string ConvertHighlights(std::string text) {
  return ColorBetween(std::move(text), "【", "】", KivoA::Define::HighlightColorCode);
}

std::string ConvertKakkoToRichTextColorTag(std::string text) {
  return ColorBetween(ConvertHighlights(std::move(text)), "『", "』", KivoA::Define::RedColorCode);
}

}  // namespace Qb::Kivo
