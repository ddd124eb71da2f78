// Colour tags and other small changes to UTF-8 texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Qb::Kivo {
namespace Util {

// Also for the full-width and other Unicode spaces.
bool IsNullOrWhiteSpace(std::string_view text);

// Puts the text between colour tags. The code is hexadecimal, without "#".
std::string ConvertColorText(std::string_view _text, std::string_view _colorCode);
std::string ConvertColorText(std::string_view _text, engine::Color _color);
// Removes everything from each "<" to the next ">".
std::string CreateNonRichText(std::string_view _text);

// "1,234,567". Negative values get no separators.
std::string ConvertSeparator_1000(int64_t _value);

// Between ASCII digits or letters and their full-width forms.
std::string HanToZenNum(std::string_view s);
std::string ZenToHanNum(std::string_view s);
std::string HanToZenAlpha(std::string_view s);
std::string ZenToHanAlpha(std::string_view s);

}  // namespace Util

// Both hold when either text begins, or ends, with the other.
struct StringExtension {
  static bool CustomStartsWith(std::string_view _a, std::string_view _b) {
    return _a.starts_with(_b) || _b.starts_with(_a);
  }
  static bool CustomEndsWith(std::string_view _a, std::string_view _b) { return _a.ends_with(_b) || _b.ends_with(_a); }
};

struct StringUtil {};

}  // namespace Qb::Kivo
