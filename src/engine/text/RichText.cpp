/*
 * Splits UTF-8 text into characters that know their bytes in the source and their style.
 * ParseRichText walks the text once and offers each position to OpenTags, which either takes in a
 * tag and changes the current style or leaves the bytes to be read as a character. StripTags
 * builds on the same parse, while EscapeTags breaks up what the parse would take for a tag.
 */
#include "engine/text/RichText.h"

#include <unicode/utf8.h>

#include <charconv>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color32> kNamedColors[] = {
    {"black", {0, 0, 0}}, {"blue", {0, 0, 255}},      {"green", {0, 128, 0}},    {"orange", {255, 165, 0}},
    {"red", {255, 0, 0}}, {"white", {255, 255, 255}}, {"yellow", {255, 255, 0}},
};

// The digits must fill the whole view: an empty one, a sign, a trailing "px" or a value too large
// for unsigned gives nullopt.
std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// A name, #RRGGBB or #RRGGBBAA.
std::optional<Color32> ParseColor(std::string_view value) {
  for (const auto& [name, color] : kNamedColors) {
    if (value == name) return color;
  }
  const bool hasAlpha = value.size() == 9;
  if (!value.starts_with('#') || (value.size() != 7 && !hasAlpha)) return std::nullopt;
  const auto number = ParseNumber(value.substr(1), 16);
  if (!number) return std::nullopt;
  // Without an alpha, the number moves up a byte and becomes opaque: #FF8000 turns into
  // 0xFF8000FF.
  const unsigned rgba = hasAlpha ? *number : *number << 8 | 0xFF;
  return Color32{uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
}

// Colours and sizes have separate stacks, so the two kinds of tag may overlap without being
// properly nested.
class OpenTags {
 public:
  explicit OpenTags(const TextStyle& style) : baseColor(ToColor32(style.color)), baseSize(style.size) {}

  Color32 CurrentColor() const { return colors.empty() ? baseColor : colors.back(); }
  float CurrentSize() const { return sizes.empty() ? baseSize : sizes.back(); }

  // Takes in the tag that `text` starts with and returns its length, or 0 when there is none.
  size_t Read(std::string_view text) {
    if (!text.starts_with('<')) return 0;
    const size_t close = text.find('>');
    // For "<size=20>hi", `close` is 8, Apply sees "size=20" and the length is 9. In "<<size=20>"
    // the first bracket is refused and becomes text, and the tag is found at the next position.
    return close != text.npos && Apply(text.substr(1, close - 1)) ? close + 1 : 0;
  }

 private:
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSize = "size=";
    // A closing tag with nothing open is still taken in, and the style's own value stays in force.
    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
    } else if (auto color = tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt) {
      // Fading the whole text through its style thus fades the coloured parts too. The alpha of an
      // enclosing tag plays no part.
      color->a = MultiplyBytes(color->a, baseColor.a);
      colors.push_back(*color);
    } else if (const auto size = tag.starts_with(kSize) ? ParseNumber(tag.substr(kSize.size()), 10) : std::nullopt) {
      sizes.push_back(static_cast<float>(*size));
    } else {
      return false;
    }
    return true;
  }

  Color32 baseColor;
  float baseSize;
  std::vector<Color32> colors;
  std::vector<float> sizes;
};

}  // namespace

void ParseRichText(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters) {
  characters.clear();
  OpenTags tags(style);
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  for (size_t at = 0; at < text.size();) {
    if (const size_t length = style.rich ? tags.Read(text.substr(at)) : 0; length > 0) {
      at += length;
      continue;
    }
    const size_t start = at;
    UChar32 code;
    // Moves `at` on by at least one byte even when the bytes are malformed, so the loop ends. In
    // "a<size=20>é" the é has offset 10 and count 2.
    U8_NEXT_OR_FFFD(bytes, at, text.size(), code);
    characters.push_back({static_cast<char32_t>(code), start, at - start, tags.CurrentSize(), tags.CurrentColor()});
  }
}

std::string StripTags(std::string_view text) {
  std::vector<StyledCharacter> characters;
  ParseRichText(text, {}, characters);
  std::string plain;
  // Copies the source bytes rather than the decoded code, so malformed bytes survive unchanged.
  for (const StyledCharacter& character : characters) plain += text.substr(character.byteOffset, character.byteCount);
  return plain;
}

std::string EscapeTags(std::string_view text) {
  constexpr std::string_view kWordJoiner = "\u2060";  // has no width and allows no line break
  std::string escaped;
  // Going byte by byte is enough, as '<' never occurs inside a longer UTF-8 sequence. The joiner
  // follows each '<', so even one at the very end cannot form a tag with the text placed after it.
  for (const char byte : text) {
    escaped += byte;
    if (byte == '<') escaped += kWordJoiner;
  }
  return escaped;
}

}  // namespace engine
