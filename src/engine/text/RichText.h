// Reads UTF-8 text with nested <color=...> and <size=...> tags into characters
// that each carry their own colour and size. Anything else in angle brackets is
// ordinary text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextLayout.h"

namespace engine {

struct StyledCharacter {
  char32_t code;  // U+FFFD for bytes that are not UTF-8
  size_t byteOffset;
  size_t byteCount;
  float size;
  Color32 color;
};

// Replaces the contents of `characters`.
void ParseRichText(std::string_view text, const TextStyle& style, std::vector<StyledCharacter>& characters);

// What a player typed, made fit to stand inside rich text: it looks the same, but nothing in it is read as a tag.
std::string EscapeTags(std::string_view text);

}  // namespace engine
