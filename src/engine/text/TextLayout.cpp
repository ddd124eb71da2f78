#include "engine/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

constexpr float kBaselineBelowMiddle = 0.37f;  // ems; centres capitals and kanji in their line
constexpr float kSpareLeading = 0.25f;         // ems of a line's height that hold no ink and may overhang a box
constexpr float kWidthTolerance = 0.01f;       // lets a box of exactly the measured width hold its text
constexpr float kShrinkStep = 0.97f;

constexpr char32_t kLastLatin = 0x24F;
constexpr char32_t kFirstPunctuation = 0x2010;  // dashes, curly quotes and the ellipsis exist in both faces
constexpr char32_t kLastPunctuation = 0x2026;

bool IsBlank(char32_t code) { return u_isUWhiteSpace(code); }
bool IsInvisible(char32_t code) {
  return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

Script ScriptOf(char32_t code, Script previous) {
  if (code >= kFirstPunctuation && code <= kLastPunctuation) return previous;
  return code <= kLastLatin ? Script::Latin : Script::Japanese;
}

struct Line {
  size_t begin;
  size_t end;   // past the last character, trailing blanks and the line feed included
  float width;  // without trailing blanks
  float size;   // the largest em in the line
};

// One text on its way from characters to lines. All lengths are at the style's full size.
class Typesetter {
 public:
  // Layout runs on the main thread only; one instance keeps its memory from text to text.
  static Typesetter& For(std::string_view text, const TextStyle& style) {
    static Typesetter typesetter;
    typesetter.Read(text, style);
    return typesetter;
  }

  void BreakLines(float maxWidth) {
    lines.clear();
    splitAWord = false;
    const float limit = style.wrap ? maxWidth + kWidthTolerance : kUnlimitedWidth;
    size_t begin = 0;
    do {
      const size_t end = FindLineEnd(begin, limit);
      lines.push_back(MeasureLine(begin, end));
      begin = end;
    } while (begin < characters.size());
    if (!characters.empty() && characters.back().code == '\n') lines.push_back(MeasureLine(begin, begin));
  }

  Vec2 Size() const {
    Vec2 size(0.f);
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + Pitch(line)};
    size.y -= Pitch(lines.back()) - Height(lines.back());
    return size;
  }

  // Breaks the lines for the box and returns the scale at which they are to be set.
  float Fit(Vec2 box) {
    const float smallest = std::min(1.f, std::max(style.minSize, 1.f) / style.size);
    for (float scale = 1.f;; scale = std::max(smallest, scale * kShrinkStep)) {
      const Vec2 room = box / scale;
      BreakLines(room.x);
      const Vec2 size = Size();
      const bool fits =
          !splitAWord && size.x <= room.x + kWidthTolerance && size.y - kSpareLeading * style.size <= room.y;
      if (!style.shrinkToFit || fits || scale <= smallest) return scale;
    }
  }

  void Set(const Rect& box, float scale, size_t textBytes, TextLayout& layout) const {
    layout.vertices.clear();
    layout.carets.clear();
    layout.size = Size() * scale;
    layout.lineCount = static_cast<int>(lines.size());
    layout.scale = scale;

    // Both alignments count 0, 1, 2 from the edge that text starts at.
    const auto share = [](auto align) { return static_cast<int>(align) * 0.5f; };
    float top = box.y + box.height - (box.height - layout.size.y) * share(style.vAlign);
    for (const Line& line : lines) {
      const float height = Height(line) * scale;
      const float baseline = top - height / 2 - kBaselineBelowMiddle * line.size * scale;
      float x = box.x + (box.width - line.width * scale) * share(style.hAlign);
      for (size_t i = line.begin; i < line.end; ++i) {
        layout.carets.push_back({characters[i].byteOffset, {x, top - height}, height});
        SetGlyph(i, {x, baseline}, scale, layout.vertices);
        x += Advance(i) * scale;
      }
      if (&line == &lines.back()) layout.carets.push_back({textBytes, {x, top - height}, height});
      top -= Pitch(line) * scale;
    }
  }

 private:
  void Read(std::string_view text, const TextStyle& newStyle) {
    static const Glyph kNothing;
    style = newStyle;
    ParseRichText(text, style, characters);
    glyphs.clear();
    canBreakBefore.clear();
    Script script = Script::Latin;
    for (const StyledCharacter& character : characters) {
      script = ScriptOf(character.code, script);
      glyphs.push_back(IsInvisible(character.code) ? &kNothing : &Font::Shared().Find(character.code, script));
    }
  }

  float Advance(size_t index) const { return glyphs[index]->advance * characters[index].size; }
  static float Height(const Line& line) { return line.size * kLineHeight; }
  float Pitch(const Line& line) const { return Height(line) * style.lineSpacing; }

  size_t FindLineEnd(size_t begin, float limit) {
    float width = 0.f;
    for (size_t i = begin; i < characters.size(); ++i) {
      if (characters[i].code == '\n') return i + 1;
      width += Advance(i);
      if (width > limit && i > begin && !IsBlank(characters[i].code)) return BreakAtOrBefore(i, begin);
    }
    return characters.size();
  }

  size_t BreakAtOrBefore(size_t overflow, size_t lineBegin) {
    if (canBreakBefore.empty()) FindBreaks();
    for (size_t i = overflow; i > lineBegin; --i) {
      if (canBreakBefore[i]) return i;
    }
    splitAWord = true;
    return overflow;
  }

  // Most texts fit their line, so the rules are consulted only for those that do not.
  void FindBreaks() {
    if (!breaker) {
      UErrorCode status = U_ZERO_ERROR;
      breaker.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    }
    canBreakBefore.assign(characters.size(), !breaker);
    if (!breaker) return;
    utf16.remove();
    for (const StyledCharacter& character : characters) utf16.append(static_cast<UChar32>(character.code));
    breaker->setText(utf16);
    int32_t offset = 0;
    int32_t boundary = breaker->first();
    for (size_t i = 0; i < characters.size(); offset += U16_LENGTH(characters[i].code), ++i) {
      if (offset != boundary) continue;
      canBreakBefore[i] = true;
      boundary = breaker->next();
    }
  }

  Line MeasureLine(size_t begin, size_t end) const {
    Line line{begin, end, 0.f, begin == end ? style.size : 0.f};
    float x = 0.f;
    for (size_t i = begin; i < end; ++i) {
      x += Advance(i);
      if (!IsBlank(characters[i].code)) line.width = x;
      if (characters[i].code != '\n' || i == begin) line.size = std::max(line.size, characters[i].size);
    }
    return line;
  }

  void SetGlyph(size_t index, Vec2 pen, float scale, std::vector<Vertex>& vertices) const {
    const Glyph& glyph = *glyphs[index];
    if (glyph.area.width <= 0.f || IsBlank(characters[index].code)) return;
    const float em = characters[index].size * scale;
    const Rect area{pen.x + glyph.area.x * em, pen.y + glyph.area.y * em, glyph.area.width * em,
                    glyph.area.height * em};
    AppendQuad(vertices, area, glyph.uv, characters[index].color);
  }

  TextStyle style;
  std::vector<StyledCharacter> characters;
  std::vector<const Glyph*> glyphs;
  std::vector<bool> canBreakBefore;
  std::vector<Line> lines;
  bool splitAWord = false;
  icu::UnicodeString utf16;
  std::unique_ptr<icu::BreakIterator> breaker;
};

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, const Rect& box, TextLayout& layout) {
  Typesetter& typesetter = Typesetter::For(text, style);
  typesetter.Set(box, typesetter.Fit({box.width, box.height}), text.size(), layout);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  Typesetter& typesetter = Typesetter::For(text, style);
  typesetter.BreakLines(maxWidth);
  return typesetter.Size();
}

}  // namespace engine
