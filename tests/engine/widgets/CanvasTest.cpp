/*
 * Checks what a canvas draws by reading pixels from a screenshot, and which texts and nodes can be
 * seen and tapped. The screen is 1080 by 1920 with y counted upwards, so the expected pixels
 * follow from the boxes by arithmetic. BuildList gives several tests the same clipped list. The
 * replaced operator new counts into allocations, which the quiet-frame test reads before and after
 * ten frames.
 */
#include <cstdlib>
#include <new>

#include <unicode/unistr.h>

#include "engine/widgets/Inspect.h"
#include "support/WidgetTest.h"

namespace {

// Counted per thread, so work on another thread does not disturb a test that compares two
// readings. Releasing leaves it alone: a block that is taken and given back at once still counts.
thread_local int64_t allocations = 0;

}  // namespace

// The plain forms are replaced for this whole test program, to count them. Every form that can reach the replaced
// release is replaced too, so that the sanitizers see matching pairs.
[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc(0) may return null, which the caller would take for a failure, so an empty request asks
  // for one byte.
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void* operator new(size_t size) {
  // Goes through the form above, so an allocation is counted once whichever of the two was called.
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

using support::IsRgb;
using testing::ElementsAre;
using testing::Field;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class CanvasTest : public support::WidgetTest {
 protected:
  // Rows 200 high in a view from y 710 to 1210: two and a half of the four show.
  Node& BuildList() {
    // The view spans x 240 to 840. The rows hang from its top edge at y 1210: Row0 covers 1010 to
    // 1210, Row1 810 to 1010, Row2 610 to 810, and Row3 lies wholly below the clip.
    Node& view = AddBox(canvas, "View", place::Center({600, 500}));
    view.Add<ClipMask>();
    Node& rows = AddColumn(view, "Rows", place::TopBand(0), {.stretch = true}, Axes::Height);
    for (int i = 0; i < 4; ++i) {
      Node& row = AddButton(rows, fmt::format("Row{}", i), place::Size(0, 200)).GetNode();
      AddLabel(row, "Text", place::Fill(), fmt::format("喫茶<color=#FF0000>●</color>{}", i),
               {.size = 100, .color = kBlue, .vAlign = VAlign::Middle});
    }
    return rows;
  }
};

TEST_F(CanvasTest, DrawsAClippedListWithJapaneseRichText) {
  Node& rows = BuildList();
  const Pixels shot = Screenshot();
  // Both points lie in Row2, and the lower edge of the mask at y 710 runs between them.
  EXPECT_THAT(PixelAt(shot, {800, 712}), IsRgb(255, 255, 255));
  EXPECT_THAT(PixelAt(shot, {800, 708}), IsRgb(0, 0, 0));
  EXPECT_THAT(PixelAt(shot, {490, 1110}), IsRgb(255, 0, 0));
  // The columns of the two kanji, from the lower half of Row1 to the upper half of Row2. Smoothed
  // glyph edges are not pure blue, so a minimum is asked for and not an exact number.
  EXPECT_GT(std::ranges::count(shot.Cropped({240, 710, 200, 200}).colors, ToColor32(kBlue)), 1000);

  EXPECT_THAT(VisibleTexts(), ElementsAre(Field(&VisibleText::text, "喫茶●0"), Field(&VisibleText::text, "喫茶●1"),
                                          Field(&VisibleText::text, "喫茶●2")));
  EXPECT_EQ(TappableNodes().size(), 3u);
  // The middle of Row2 sits right on the edge of the clip, yet its upper half shows, so a point to
  // tap must still be found.
  EXPECT_TRUE(TapPoint(rows.At("Row2/Text")));
  EXPECT_FALSE(TapPoint(rows.At("Row3")));

  AddImage(canvas, "Cover", place::Fill());
  EXPECT_TRUE(VisibleTexts().empty());
  EXPECT_TRUE(TappableNodes().empty());
}

TEST_F(CanvasTest, TextStaysTheSameWhenItsGlyphsMoveToALargerTexture) {
  BuildList();
  const Pixels before = Screenshot();
  const int generation = GlyphTextureGeneration();
  std::string manyKanji;
  for (char32_t code = 0x4E00; code < 0x4E00 + 1500; ++code) {
    icu::UnicodeString(static_cast<UChar32>(code)).toUTF8String(manyKanji);
  }
  TextLayout elsewhere;
  LayOutText(manyKanji, {.size = 10}, {0, 0, 1080, 1920}, elsewhere);
  // Without a larger texture the equal screenshots below would prove nothing, so the test stops
  // here if the kanji did not force one.
  ASSERT_GT(GlyphTextureGeneration(), generation);
  EXPECT_EQ(Screenshot(), before);
}

TEST_F(CanvasTest, GroupsMultiplyAndSortOrderGoesBeforeTreeOrder) {
  Node& outer = AddGroup(canvas, "Outer");
  outer.At<GroupAlpha>().SetAlpha(0.5f);
  AddImage(outer, "Faint", place::Fill(), {}, kRed).GetNode().Add<GroupAlpha>(0.5f);
  Node& lifted =
      AddImage(Canvas::Create(outer, "Lifted", 1).GetNode(), "Blue", place::Top({200, 200}), {}, kBlue).GetNode();
  AddImage(canvas, "Later", place::TopBand(100));

  const Pixels shot = Screenshot();
  // Alphas multiply down the tree: 0.5 x 0.5 leaves a quarter of the red on black, 255 / 4 = 64
  // rounded.
  EXPECT_THAT(PixelAt(shot, kCentre), IsRgb(64, 0, 0));
  // Later is white, follows Outer in the tree and covers y 1820 to 1920. The canvas of order 1
  // still puts its blue on top, at the 0.5 it takes from Outer: half blue over white gives 128,
  // 128, 255.
  EXPECT_THAT(PixelAt(shot, {540, 1900}), IsRgb(128, 128, 255));
  EXPECT_EQ(EventSystem::Raycast({540, 1900}), &lifted);
}

TEST_F(CanvasTest, AnImageShowsItsUvRectangleAndFill) {
  Pixels halves(200, 100, ToColor32(kRed));
  // i walks a square of 100 by 100, column i % 100 and row i / 100, moved right by 100 to turn the
  // second half blue.
  for (int i = 0; i < 100 * 100; ++i) halves.At(100 + i % 100, i / 100) = ToColor32(kBlue);
  Image& image = AddImage(canvas, "Image", place::Size(1, 1));
  image.SetUvRect({0.5f, 0, 0.5f, 1});
  image.SetTexture(Texture::FromPixels(halves), Fit::NativeSize);
  image.SetFill(0.5f);
  // The native size is that of the part shown: half of 200 wide and all of 100 high. The fill then
  // leaves x 490 to 540, so 515 shows blue and 565 the background.
  EXPECT_EQ(image.GetNode().Size(), Vec2(100));
  const Pixels shot = Screenshot();
  EXPECT_THAT(PixelAt(shot, kCentre - Vec2(25, 0)), IsRgb(0, 0, 255));
  EXPECT_THAT(PixelAt(shot, kCentre + Vec2(25, 0)), IsRgb(0, 0, 0));
}

TEST_F(CanvasTest, AQuietFrameRebuildsAndAllocatesNothing) {
  Label& text = BuildList().At<Label>("Row0/Text");
  AddSlider(canvas, "Slider", place::Top({400, 80}));
  AddInputField(canvas, "Field", place::Bottom({400, 80})).Focus();
  Batch batch;
  const auto frame = [&] {
    text.SetText(text.Text());
    runner->Step();
    batch.Clear();
    canvas.At<Canvas>().Draw(batch);
  };
  Press(kCentre);
  // One frame passes before the readings, so that the press takes effect and buffers have grown to
  // their size. The finger stays down through the ten counted frames.
  frame();
  const int builds = text.MeshBuildCount();
  const uint64_t revision = GetWorld().Revision();

  const int64_t allocatedBefore = allocations;
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_EQ(allocations - allocatedBefore, 0);
  EXPECT_EQ(text.MeshBuildCount(), builds);
  EXPECT_EQ(GetWorld().Revision(), revision);
}

}  // namespace
}  // namespace engine
