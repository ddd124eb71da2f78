// Shows UTF-8 text, with <color> and <size> tags, in its node's rectangle. It can
// be measured as soon as the text is set, also while it is hidden.
#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/widgets/Graphic.h"

namespace engine {

class Label : public Graphic, public Measurable {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {});

  const std::string& Text() const { return text; }
  void SetText(std::string_view value);
  // As the player reads it, without tags.
  std::string PlainText() const { return style.rich ? StripTags(text) : text; }

  // The style's colour is the graphic's colour.
  TextStyle Style() const;
  void SetStyle(const TextStyle& value);
  float FontSize() const { return style.size; }
  void SetFontSize(float size);
  void SetAlignment(HAlign horizontal, VAlign vertical);
  // Off for text that the player or another player wrote.
  void SetRich(bool rich);

  float PreferredWidth() const override;   // with no line wrapped
  float PreferredHeight() const override;  // wrapped at the node's present width

  // The glyphs and carets before any mesh modifier.
  const TextLayout& Layout();
  const Texture* MeshTexture() const override { return &GlyphTexture(); }

 protected:
  void BuildMesh(const Rect& area, std::vector<Vertex>& vertices) override;
  bool IsMeshOutdated() const override { return builtWithGlyphs != GlyphTextureGeneration(); }

 private:
  void Remeasure();

  std::string text;
  TextStyle style;
  TextLayout layout;
  int builtWithGlyphs = -1;

  struct Measured {
    float atWidth, height;
  };
  mutable std::optional<float> width;
  mutable std::optional<Measured> wrapped;
};

}  // namespace engine
