// The game's typeface: a Latin and a Japanese face of matching weight behind one
// glyph lookup, and the texture that holds the glyphs. Looking a glyph up only
// reserves its place; it is rasterised when the texture is next drawn. The texture
// starts a few rows of glyphs high and doubles its height when they are full.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

struct Glyph {
  float advance = 0.f;  // ems
  Rect area{};          // ems from the pen on the baseline; empty for a glyph that draws nothing
  Rect uv{};
};

enum class Script { Latin, Japanese };

class Font final : public Texture {
 public:
  // A cache that only grows, so every game in a process can share it. Throws when no font is installed.
  static Font& Shared();

  ~Font() override;

  // Takes the glyph from the other face when the preferred one lacks it. The reference stays valid, and its uv
  // follows the texture when that grows.
  const Glyph& Find(char32_t character, Script preferred);
  // Counts the times the texture grew: quads made before then have stale uvs.
  int Generation() const { return generation; }

  // Glyphs exist only in graphics memory.
  Pixels ReadPixels() const override { return {}; }

 private:
  struct Face {
    FT_FaceRec_* face = nullptr;
    float embolden = 0.f;  // ems added to every stroke
  };
  struct Slot {
    const Face* face;
    unsigned index;
    glm::ivec2 corner;  // the bottom left of its box, in pixels from the pen
    PixelRect place;
  };

  Font();
  Face Open(const char* pattern, float embolden) const;
  static bool LoadOutline(const Face& face, unsigned index);
  Glyph Reserve(const Face& face, unsigned index);
  std::optional<PixelRect> Allocate(int width, int height);
  void Grow();

  Traits Upload() const override;
  bool IsStale() const override { return rasterised < slots.size() || uploadedHeight != Height(); }
  void Refresh() const override;

  FT_LibraryRec_* library = nullptr;
  Face latin;
  Face japanese;
  std::unordered_map<char32_t, Glyph> glyphs[2];  // by Script
  std::vector<Slot> slots;
  PixelRect shelf;  // x is where the next glyph goes; height is that of the tallest so far
  int generation = 0;
  mutable size_t rasterised = 0;
  mutable int uploadedHeight = 0;
};

}  // namespace engine
