// Turns UTF-8 text with <color> and <size> tags into glyph quads, and measures
// it. Lines break by the Unicode rules, so English breaks between words and
// Japanese between characters except before closing punctuation. Nothing here
// needs a graphics context.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float size = 40.f;                // the em, in the units of the box
  Color color{1.f, 1.f, 1.f, 1.f};  // its alpha also applies inside <color> tags
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  float lineSpacing = 1.f;  // 1 is kLineHeight ems
  bool wrap = true;
  bool rich = true;          // off shows tags as they are written; unknown tags always show
  bool shrinkToFit = false;  // lowers the size, not below minSize, until the text fits its box
  float minSize = 14.f;
  bool operator==(const TextStyle&) const = default;
};

inline constexpr float kLineHeight = 1.35f;
inline constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

// A place where a cursor can stand: before a character, or at the end of the text.
struct Caret {
  size_t byteOffset;  // into the text as given
  Vec2 bottom;        // on the lower edge of the line
  float height;
};

struct TextLayout {
  // kVerticesPerQuad a glyph, in reading order and AppendQuad's vertex order; none for white space and tags.
  // Draw them with GlyphTexture().
  std::vector<Vertex> vertices;
  std::vector<Caret> carets;  // never empty
  Vec2 size{0.f};             // of the text itself
  int lineCount = 0;
  float scale = 1.f;  // below 1 when it was shrunk
};

// Lays the text out in `box` (y up). What does not fit overflows; nothing is cut. Reuses the memory of `layout`.
void LayOutText(std::string_view text, const TextStyle& style, const Rect& box, TextLayout& layout);

// The size at the style's full size, wrapped at `maxWidth` if the style wraps. A box of that size holds the text
// without further breaks. Empty text is one line high.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = kUnlimitedWidth);

// The text as the player reads it.
std::string StripTags(std::string_view text);

// The one texture behind all glyph quads. It holds distance fields, so text is sharp at every scale. A layout stays
// valid until the texture grows, which changes this number.
const Texture& GlyphTexture();
int GlyphTextureGeneration();

}  // namespace engine
