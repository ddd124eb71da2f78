/*
 * Reworks the vertices of a laid-out text in place: colours for a gradient, shifted copies for an
 * outline, a quarter turn for each glyph, or a cut after a number of glyphs. All but the outline
 * count in quads of kVerticesPerQuad, and the gradient and the turn also rely on the fixed order
 * of corners in a quad. The turn and the cut ask for a new mesh when their text or count changes.
 */
#include "ui/text/TextEffects.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <numbers>
#include <span>

namespace Qb::Kivo {
namespace {

constexpr int kTopLeft = 0, kTopRight = 1, kBottomRight = 3, kTopLeftAgain = 5;

// The characters that have a glyph. One beyond the basic plane stands as its first half.
std::u16string GlyphCharacters(const std::string& text) {
  std::u16string characters;
  for (size_t offset = 0; offset < text.size();) {
    UChar32 character;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    // Keeps one unit for each quad, so that an index fits both: "a b" gives "ab", with b and its
    // quad at 1.
    if (!u_isUWhiteSpace(character)) characters += U_IS_BMP(character) ? character : U16_LEAD(character);
  }
  return characters;
}

}  // namespace

void TextGradation::Gradation(std::vector<Vertex>& _vertices) const {
  const Color32 top = ToColor32(ColorTop), bottom = ToColor32(ColorBottom);
  for (size_t i = 0; i < _vertices.size(); ++i) {
    const size_t corner = i % kVerticesPerQuad;
    _vertices[i].color = corner == kTopLeft || corner == kTopRight || corner == kTopLeftAgain ? top : bottom;
  }
}

void CircleOutline::ModifyVertices(std::vector<Vertex>& verts) const {
  // Taken before the loop, because each pass makes the vector longer by this many.
  const size_t count = verts.size();
  for (int copy = 0; copy < m_nEffectNumber; ++copy) {
    // m_EffectStartRad is read in degrees. Four copies from 45 stand at 45, 135, 225 and 315.
    const float angle = 2 * std::numbers::pi_v<float> * copy / m_nEffectNumber + glm::radians<float>(m_EffectStartRad);
    ApplyShadow(verts, copy * count, (copy + 1) * count, m_EffectDistance * std::cos(angle),
                m_EffectDistance * std::sin(angle));
  }
}

// Turns the vertices in the range into the shadow and appends the originals behind them. The next
// pass works on those, so the untouched text ends up last and is drawn over its outline.
void CircleOutline::ApplyShadow(std::vector<Vertex>& verts, size_t start, size_t end, float x, float y) const {
  constexpr int kOpaque = 255;
  const Color32 color = ToColor32(m_EffectColor);
  for (size_t i = start; i < end; ++i) {
    // Copied by value, as push_back may move the vertices and the lines below overwrite this one.
    const Vertex original = verts[i];
    verts.push_back(original);
    verts[i].position = original.position * Vec3(m_EffectScaleX, m_EffectScaleY, 1) + Vec3(x, y, 0);
    verts[i].color = color;
    // Multiplies the two as fractions of 255: 128 and 128 give 64.
    if (m_UseGraphicAlpha) verts[i].color.a = color.a * original.color.a / kOpaque;
  }
}

void RotateText::OnUpdate() {
  if (!textComponent) {
    textComponent = GetNode().Get<Label>();
  } else if (!textComponent->Text().empty() && textComponent->Text() != text) {
    // Remembered so that one change asks for one rebuild, not one in each frame.
    text = textComponent->Text();
    InvalidateMesh();
  }
}

void RotateText::ModifyVertices(std::vector<Vertex>& vertexList) {
  if (!textComponent) textComponent = GetNode().Get<Label>();
  if (!textComponent) return;
  characters = GlyphCharacters(textComponent->PlainText());
  // The smaller count keeps the loop inside the mesh when it has fewer quads than the text has
  // characters.
  const size_t count = std::min(characters.size(), vertexList.size() / kVerticesPerQuad);
  for (size_t index = 0; index < count; ++index) {
    const auto quad = std::span(vertexList).subspan(index * kVerticesPerQuad, kVerticesPerQuad);
    // Worked out before any corner moves, since the turn overwrites the corners it comes from.
    const Vec3 centre = (quad[kTopLeft].position + quad[kBottomRight].position) / 2.f;
    const bool turns = !IsNonrotatableCharactor(characters[index]);
    const auto [shiftX, shiftY] = GetPixelShiftCharactor(characters[index]);
    for (Vertex& vertex : quad) {
      const Vec3 arm = vertex.position - centre;
      // A quarter turn counterclockwise: a corner at (5, 10) from the centre goes to (-10, 5). The
      // shift comes after it and so is not turned.
      if (turns) vertex.position = {centre.x - arm.y, centre.y + arm.x, 0};
      if (shiftX != 0 || shiftY != 0) vertex.position = {vertex.position.x + shiftX, vertex.position.y + shiftY, 0};
    }
  }
}

bool RotateText::IsNonrotatableCharactor(char16_t character) const {
  return NonRotatableCharacters.find(character) != std::u16string::npos;
}

std::array<float, 2> RotateText::GetPixelShiftCharactor(char16_t character) const {
  const size_t index = ShiftCharacters.find(character);
  // An unlisted character gives npos, which is beyond both lists, so it gets no shift.
  if (index >= ShiftXPixels.size() || index >= ShiftYPixels.size()) return {};
  return {ShiftXPixels[index], ShiftYPixels[index]};
}

void TextFeeder::SetCount(int value) {
  if (std::exchange(count, value) != value) InvalidateMesh();
}

void TextFeeder::ModifyMesh(std::vector<Vertex>& vh) {
  // A negative count shows the whole text. The min matters because resize would otherwise add
  // blank vertices.
  if (count >= 0) vh.resize(std::min(vh.size(), static_cast<size_t>(count) * kVerticesPerQuad));
}

}  // namespace Qb::Kivo
