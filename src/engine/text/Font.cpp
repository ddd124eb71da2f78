/*
 * Finds glyphs in two FreeType faces and packs them into one distance-field texture. Find caches a
 * glyph per script and character, and on a miss Reserve measures the outline, takes a place from
 * Allocate and queues a slot, all without touching OpenGL. Refresh later draws the slots from
 * `rasterised` on into the bound texture. When Grow changes the height, the next Refresh makes new
 * storage and draws all the slots again.
 */
#include "engine/text/Font.h"

#include <GLES3/gl3.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <stdexcept>

#include "engine/text/DistanceField.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr int kEmPixels = 56;
constexpr int kAtlasSide = 4096;        // room for over 4,000 kanji
constexpr int kFirstAtlasHeight = 256;  // the glyphs of a title screen
constexpr int kGap = 1;
constexpr int kSubpixels = 64;  // FreeType's 26.6 fixed point

constexpr const char* kLatinFace = "M PLUS 2:weight=semibold";
constexpr const char* kJapaneseFace = "MotoyaLMaru";
constexpr float kJapaneseEmbolden = 0.024f;

// The shift rounds down for negative positions too, where a division would round towards zero: -70
// gives -2. CeilPixels turns 65 into 2 and leaves 64 at 1.
int FloorPixels(FT_Pos position) { return static_cast<int>(position >> 6); }
int CeilPixels(FT_Pos position) { return FloorPixels(position + kSubpixels - 1); }

}  // namespace

Font& Font::Shared() {
  static Font font;
  return font;
}

const Texture& GlyphTexture() { return Font::Shared(); }
int GlyphTextureGeneration() { return Font::Shared().Generation(); }

Font::Font() : Texture({kAtlasSide, kFirstAtlasHeight}) {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
  latin = Open(kLatinFace, 0.f);
  japanese = Open(kJapaneseFace, kJapaneseEmbolden);
  // Comes after both calls of Open, which have destroyed their patterns by the time they return.
  FcFini();
}

// Closing the library also closes the faces opened from it.
Font::~Font() { FT_Done_FreeType(library); }

Font::Face Font::Open(const char* pattern, float embolden) const {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), FcPatternDestroy);
  // Both substitutions have to be made before FcFontMatch. The match is the nearest installed
  // font, so a missing face may be replaced by another one without an exception.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

  FcChar8* file = nullptr;
  FT_Face face = nullptr;
  // `file` belongs to `match`, so it must be used while that pattern is alive.
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
      FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face) != 0) {
    throw std::runtime_error("no font found; install fonts-mplus and fonts-motoya-l-maruberi");
  }
  FT_Set_Pixel_Sizes(face, 0, kEmPixels);
  return {face, embolden};
}

const Glyph& Font::Find(char32_t character, Script preferred) {
  // The new entry is empty until Reserve returns, so a Grow in between halves zeros. A glyph that
  // fails stays cached as empty and is not tried again. A character asked for under both scripts
  // gets two entries and two places.
  const auto [entry, isNew] = glyphs[static_cast<int>(preferred)].try_emplace(character);
  if (isNew) {
    const Face* face = preferred == Script::Latin ? &latin : &japanese;
    // When the other face lacks the character too, its index there is 0, which is that face's sign
    // for a missing glyph.
    if (FT_Get_Char_Index(face->face, character) == 0) face = face == &latin ? &japanese : &latin;
    entry->second = Reserve(*face, FT_Get_Char_Index(face->face, character));
  }
  return entry->second;
}

// Leaves the result in the face's one glyph slot, which the next load overwrites. Reserve and
// Refresh both load through here, so the box that is measured fits the shape that is drawn.
bool Font::LoadOutline(const Face& face, unsigned index) {
  if (FT_Load_Glyph(face.face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_Outline& outline = face.face->glyph->outline;
  // An embolden of 0.024 gives 0.024 * 56 * 64 = 86 units. Emboldening pushes the outline up and
  // to the right, and moving it back by 43 centres it again.
  if (const auto strength = static_cast<FT_Pos>(face.embolden * kEmPixels * kSubpixels); strength > 0) {
    FT_Outline_Embolden(&outline, strength);
    FT_Outline_Translate(&outline, -strength / 2, -strength / 2);
  }
  return true;
}

Glyph Font::Reserve(const Face& face, unsigned index) {
  if (!LoadOutline(face, index)) return {};
  const FT_GlyphSlot loaded = face.face->glyph;
  // The linear advance is in 16.16 pixels, so 28 pixels become 0.5 em. Emboldening does not widen
  // it.
  Glyph glyph{.advance = loaded->linearHoriAdvance / 65536.f / kEmPixels};
  // A blank such as the space keeps its advance but takes no place in the texture.
  if (loaded->outline.n_points == 0) return glyph;

  FT_BBox box;
  FT_Outline_Get_CBox(&loaded->outline, &box);
  // The margin on all four sides is the clear border that MakeDistanceField needs.
  const int left = FloorPixels(box.xMin) - kDistanceFieldSpread;
  const int bottom = FloorPixels(box.yMin) - kDistanceFieldSpread;
  const int width = CeilPixels(box.xMax) + kDistanceFieldSpread - left;
  const int height = CeilPixels(box.yMax) + kDistanceFieldSpread - bottom;
  const auto place = Allocate(width, height);
  // With the texture full, the glyph draws nothing but still takes up its width in the line.
  if (!place) return glyph;

  slots.push_back({&face, index, {left, bottom}, *place});
  constexpr float kEm = kEmPixels;
  constexpr float kSide = kAtlasSide;
  // Read after Allocate, which may have grown the texture. For a glyph 64 high at y 0 in 256 rows,
  // uv.y is 0.25 and uv.height -0.25.
  const auto rows = static_cast<float>(Height());
  glyph.area = {left / kEm, bottom / kEm, width / kEm, height / kEm};
  // FreeType's rows run downwards and are stored as they come.
  glyph.uv = {place->x / kSide, (place->y + height) / rows, width / kSide, -height / rows};
  return glyph;
}

std::optional<PixelRect> Font::Allocate(int width, int height) {
  // Glyphs stand side by side on shelves. One 60 wide at x 4050 would end at 4110, past 4096, so
  // it opens a new shelf one gap beyond the tallest glyph of the last.
  if (shelf.x + width > kAtlasSide) shelf = {.y = shelf.y + shelf.height + kGap};
  while (shelf.y + height > Height() && Height() < kAtlasSide) Grow();
  if (shelf.y + height > Height()) return std::nullopt;
  const PixelRect place{shelf.x, shelf.y, width, height};
  shelf.x += width + kGap;
  shelf.height = std::max(shelf.height, height);
  return place;
}

// Halving is exact in floating point, so a glyph's uv stays on its texels.
void Font::Grow() {
  // The slots keep their places, which are in texels; the uvs are shares of the height and must be
  // halved.
  Resize({kAtlasSide, Height() * 2});
  for (auto& byCharacter : glyphs) {
    for (auto& [character, glyph] : byCharacter) {
      glyph.uv.y /= 2;
      glyph.uv.height /= 2;
    }
  }
  ++generation;
}

Texture::Traits Font::Upload() const {
  // Height() is never 0, so this makes Refresh create the storage and draw all the slots.
  uploadedHeight = 0;
  Refresh();
  return {.distanceField = true, .pinned = true};
}

void Font::Refresh() const {
  // glTexImage2D discards the old contents, so the drawing starts over from the first slot. Zero
  // means farthest outside, so the unused parts draw nothing.
  if (uploadedHeight != Height()) {
    const std::vector<uint8_t> outside(size_t{kAtlasSide} * Height());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSide, Height(), 0, GL_RED, GL_UNSIGNED_BYTE, outside.data());
    uploadedHeight = Height();
    rasterised = 0;
  }
  for (; rasterised < slots.size(); ++rasterised) {
    const Slot& slot = slots[rasterised];
    if (!LoadOutline(*slot.face, slot.index)) continue;
    const auto [x, y, width, height] = slot.place;
    std::vector<uint8_t> coverage(width * height);
    FT_Bitmap bitmap{.rows = static_cast<unsigned>(height),
                     .width = static_cast<unsigned>(width),
                     .pitch = width,
                     .buffer = coverage.data(),
                     .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline& outline = slot.face->face->glyph->outline;
    // Moves the corner of the box to the bitmap's origin, in 26.6 units. The positive pitch makes
    // FreeType write the top row first.
    FT_Outline_Translate(&outline, -slot.corner.x * kSubpixels, -slot.corner.y * kSubpixels);
    FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE,
                    MakeDistanceField(coverage, width).data());
  }
}

}  // namespace engine
