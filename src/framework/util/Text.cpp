/*
 * Small text helpers that build a new string and leave their input alone. Work on single
 * characters goes through ICU's UTF-16 units, while tags and separators are handled on the UTF-8
 * bytes, where "<" and ">" cannot occur inside a longer character.
 */
#include "framework/util/Text.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace Qb::Kivo::Util {
namespace {

// '1' is 0x31, and 0x31 + 0xFEE0 = 0xFF11 is its full-width form.
constexpr int kFullWidthOffset = 0xFEE0;

bool IsDigit(int code) { return code >= '0' && code <= '9'; }
bool IsLetter(int code) { return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z'); }

// Moves the characters of one ASCII class from the form that lies `from` above ASCII to the one that lies `to` above
// it.
std::string ChangeWidth(std::string_view text, bool (*isInClass)(int), int from, int to) {
  icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  for (int i = 0; i < units.length(); ++i) {
    // The class is tested on the ASCII form, so one test serves both directions: 0xFF11 - 0xFEE0 =
    // 0x31 is a digit and becomes '1'. Units outside the class stay as they are.
    if (isInClass(units[i] - from)) units.setCharAt(i, static_cast<char16_t>(units[i] - from + to));
  }
  std::string result;
  return units.toUTF8String(result);
}

}  // namespace

bool IsNullOrWhiteSpace(std::string_view text) {
  const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
  // An empty text counts as white space too, since there is no unit to fail the test.
  return std::all_of(units.getBuffer(), units.getBuffer() + units.length(), u_isUWhiteSpace);
}

std::string ConvertColorText(std::string_view _text, std::string_view _colorCode) {
  return fmt::format("<color=#{}>{}</color>", _colorCode, _text);
}

std::string ConvertColorText(std::string_view _text, engine::Color _color) {
  std::string code;
  for (const float channel : {_color.r, _color.g, _color.b, _color.a}) {
    // The cast cuts off the fraction: 0.5 gives 127.5, then 127, written "7F".
    code += fmt::format("{:02X}", static_cast<int>(engine::Clamp01(channel) * 255));
  }
  return ConvertColorText(_text, code);
}

std::string CreateNonRichText(std::string_view _text) {
  std::string plain(_text);
  // After an erase the search goes on at the same index, where the following text now stands:
  // "a<b>c" becomes "ac" and index 1 is looked at again. A "<" that is never closed stays, with
  // all after it.
  for (size_t open = plain.find('<'); open != plain.npos; open = plain.find('<', open)) {
    const size_t close = plain.find('>', open);
    if (close == plain.npos) break;
    plain.erase(open, close - open + 1);
  }
  return plain;
}

std::string ConvertSeparator_1000(int64_t _value) {
  return _value < 0 ? fmt::to_string(_value) : fmt::to_string(fmt::group_digits(_value));
}

std::string HanToZenNum(std::string_view s) { return ChangeWidth(s, IsDigit, 0, kFullWidthOffset); }
std::string ZenToHanNum(std::string_view s) { return ChangeWidth(s, IsDigit, kFullWidthOffset, 0); }
std::string HanToZenAlpha(std::string_view s) { return ChangeWidth(s, IsLetter, 0, kFullWidthOffset); }
std::string ZenToHanAlpha(std::string_view s) { return ChangeWidth(s, IsLetter, kFullWidthOffset, 0); }

}  // namespace Qb::Kivo::Util
