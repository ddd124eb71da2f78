/*
 * Checks how text becomes lines, carets and quads: wrapping for Japanese and English, rich-text
 * tags, alignment, shrinking and the glyphs the font has. Laid runs the layout in a box from the
 * origin, and Wrapped turns its carets back into text with bars so that line breaks can be
 * compared as strings.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

TextLayout Laid(std::string_view text, Vec2 box = {1000, 1000}, TextStyle style = {}) {
  TextLayout layout;
  LayOutText(text, style, {0, 0, box.x, box.y}, layout);
  return layout;
}

// The text with a bar where each new line starts.
std::string Wrapped(const std::string& text, float width) {
  const TextLayout layout = Laid(text, {width, 1000});
  std::string result;
  // There is one caret more than characters, the last at the end of the text, so neighbouring
  // carets bound a character. y points up: a lower next caret means a new line.
  for (size_t i = 0; i + 1 < layout.carets.size(); ++i) {
    const Caret &here = layout.carets[i], &next = layout.carets[i + 1];
    result += text.substr(here.byteOffset, next.byteOffset - here.byteOffset);
    if (next.bottom.y < here.bottom.y) result += '|';
  }
  return result;
}

TEST(TextLayout, WrapsByTheRulesOfBothLanguages) {
  const float threeKana = MeasureText("あああ", {}).x;
  EXPECT_EQ(Wrapped("あいうえお", threeKana), "あいう|えお");
  // The full stop may not start a line, so the character before it goes down too; an opening
  // bracket likewise may not end one.
  EXPECT_EQ(Wrapped("あいう。えお", threeKana), "あい|う。え|お");
  EXPECT_EQ(Wrapped("あい【う】", threeKana), "あい|【う】");
  EXPECT_EQ(Wrapped("あいショー", threeKana), "あい|ショー");
  EXPECT_EQ(Wrapped("one two three", MeasureText("one two", {}).x), "one two |three");
  EXPECT_EQ(Wrapped("mmmmm", MeasureText("mmm", {}).x), "mmm|mm");
  EXPECT_EQ(Wrapped("a\n\nb\n", 1000), "a\n|\n|b\n|");
  EXPECT_EQ(Wrapped("ab", 0), "a|b");
}

TEST(TextLayout, TagsNestAndLeaveNoQuads) {
  const TextLayout layout = Laid("a <color=#FF6704>a<color=orange><size=80>a</size></color>\na</color>", {1000, 1000},
                                 {.color = {0, 0, 1, 0.2f}});
  ASSERT_EQ(layout.vertices.size(), 4u * kVerticesPerQuad);
  const auto quad = [&](int index) { return &layout.vertices[index * kVerticesPerQuad]; };
  const auto width = [&](int index) { return quad(index)[1].position.x - quad(index)[0].position.x; };
  // Tag colours take their alpha from the style: 0.2 * 255 = 51.
  EXPECT_EQ(quad(0)->color, (Color32{0, 0, 255, 51}));
  EXPECT_EQ(quad(1)->color, (Color32{255, 0x67, 4, 51}));
  EXPECT_EQ(quad(2)->color, (Color32{255, 165, 0, 51}));
  EXPECT_EQ(quad(3)->color, quad(1)->color);
  EXPECT_NEAR(width(2), 2 * width(1), 0.01f);
  EXPECT_FLOAT_EQ(layout.size.y, (80 + 40) * kLineHeight);
}

TEST(TextLayout, KeepsWhatIsNoTag) {
  EXPECT_EQ(StripTags("<size=45>1 < 2</size> <b> <color=#12> <size=x> <"), "1 < 2 <b> <color=#12> <size=x> <");
  EXPECT_EQ(Laid("<size=4>", {1000, 1000}, {.rich = false}).vertices.size(), 8u * kVerticesPerQuad);
  // The cut-off two-byte sequence counts as one character: a, it and the end make three carets.
  EXPECT_EQ(Laid("a\xE3\x81").carets.size(), 3u);
}

TEST(TextLayout, EscapedTagsLookAsTheyWereTyped) {
  constexpr char kTyped[] = "<<size=99>a</color>";
  const TextLayout escaped = Laid(EscapeTags(kTyped), {1000, 1000});
  const TextLayout plain = Laid(kTyped, {1000, 1000}, {.rich = false});
  EXPECT_EQ(escaped.vertices.size(), plain.vertices.size());
  EXPECT_EQ(escaped.size, plain.size);
}

TEST(TextLayout, AlignsInItsBox) {
  // Caret 2 stands after b: the trailing space is left out of the alignment and hangs past the
  // edge.
  const Caret end = Laid("ab ", {500, 300}, {.hAlign = HAlign::Right, .vAlign = VAlign::Bottom}).carets[2];
  EXPECT_NEAR(end.bottom.x, 500, 0.01f);
  EXPECT_NEAR(end.bottom.y, 0, 0.01f);
  const Caret empty = Laid("", {500, 300}, {.hAlign = HAlign::Center, .vAlign = VAlign::Middle}).carets.at(0);
  EXPECT_EQ(empty.bottom, Vec2(250, 150 - empty.height / 2));
}

TEST(TextLayout, ShrinksRatherThanSplitAWordButNotBelowTheMinimum) {
  const TextStyle style{.shrinkToFit = true, .minSize = 10};
  const Vec2 full = MeasureText("Invitation", style);
  EXPECT_EQ(Laid("Invitation", full, style).scale, 1);
  const TextLayout shrunk = Laid("Invitation", {full.x / 2, 1000}, style);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_THAT(shrunk.scale, testing::AllOf(testing::Gt(0.45f), testing::Le(0.5f)));
  // The floor is minSize over the default size: 10 / 40 = 0.25, even though the word then
  // overflows the box.
  EXPECT_EQ(Laid("Invitation", {5, 5}, style).scale, 0.25f);
}

TEST(Font, HasTheGamesSymbols) {
  // What the font gives for a character it lacks; an equal area below means a missing glyph.
  const Rect missing = Font::Shared().Find(U'\U0010FFFD', Script::Japanese).area;
  for (const char32_t symbol : std::u32string_view(U"あ鳥ｶﾞ♂♀●①♪※→↓【】『』éœ")) {
    const Rect area = Font::Shared().Find(symbol, Script::Japanese).area;
    EXPECT_TRUE(!area.IsEmpty() && area != missing) << std::hex << uint32_t{symbol};
  }
}

}  // namespace
}  // namespace engine
