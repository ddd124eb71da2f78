#include "engine/widgets/Label.h"

namespace engine {

Label::Label(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {
  takesTaps = false;
  SetColor(style.color);
}

void Label::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Remeasure();
}

TextStyle Label::Style() const {
  TextStyle current = style;
  current.color = GetColor();
  return current;
}

void Label::SetStyle(const TextStyle& value) {
  if (value == Style()) return;
  style = value;
  SetColor(value.color);
  Remeasure();
}

void Label::SetFontSize(float size) {
  if (std::exchange(style.size, size) != size) Remeasure();
}

void Label::SetAlignment(HAlign horizontal, VAlign vertical) {
  style.hAlign = horizontal;
  style.vAlign = vertical;
  InvalidateMesh();
}

void Label::SetRich(bool rich) {
  if (std::exchange(style.rich, rich) != rich) Remeasure();
}

void Label::Remeasure() {
  width.reset();
  wrapped.reset();
  InvalidateContent();
}

float Label::PreferredWidth() const {
  if (!width) width = MeasureText(text, style).x;
  return *width;
}

float Label::PreferredHeight() const {
  const float available = GetNode().Size().x;
  if (!wrapped || wrapped->atWidth != available) {
    // A label that has not been given a width yet would break after every character.
    wrapped = Measured{available, MeasureText(text, style, available > 0 ? available : kUnlimitedWidth).y};
  }
  return wrapped->height;
}

const TextLayout& Label::Layout() {
  Mesh();
  return layout;
}

void Label::BuildMesh(const Rect& area, std::vector<Vertex>& vertices) {
  // A new glyph may make the texture grow halfway through, which moves the glyphs placed before it.
  do {
    builtWithGlyphs = GlyphTextureGeneration();
    LayOutText(text, Style(), area, layout);
  } while (builtWithGlyphs != GlyphTextureGeneration());
  vertices = layout.vertices;
}

}  // namespace engine
