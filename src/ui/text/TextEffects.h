// Mesh modifiers for labels: a colour gradient, a round outline, quarter turns for
// vertical writing and a typewriter reveal. Each rewrites the label's own vertex
// list in place; call InvalidateMesh after changing a setting.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

// Colours every glyph from top to bottom, in place of the text's own colours.
class TextGradation : public MeshModifier {
 public:
  void ModifyMesh(std::vector<Vertex>& vh) override { Gradation(vh); }
  void Gradation(std::vector<Vertex>& _vertices) const;

  Color ColorTop = kWhite;
  Color ColorBottom = kWhite;
};

// Draws a ring of coloured copies under the graphic.
class CircleOutline : public MeshModifier {
 public:
  CircleOutline() = default;
  CircleOutline(Color color, float distance) : m_EffectColor(color), m_EffectDistance(distance) {}

  void ModifyMesh(std::vector<Vertex>& vh) override { ModifyVertices(vh); }
  void ModifyVertices(std::vector<Vertex>& verts) const;
  // Appends the vertices from `start` to `end` unchanged, and turns them where they are into a copy moved by (x, y).
  void ApplyShadow(std::vector<Vertex>& verts, size_t start, size_t end, float x, float y) const;

  Color m_EffectColor = kBlack;
  float m_EffectDistance = 2;
  int m_nEffectNumber = 10;
  bool m_UseGraphicAlpha = false;
  int m_EffectStartRad = 270;  // degrees
  float m_EffectScaleX = 1;
  float m_EffectScaleY = 1;
};

// Turns glyphs a quarter turn anticlockwise and nudges chosen ones, for a label whose node is turned the other way.
class RotateText : public MeshModifier {
 public:
  static constexpr int ShiftChar = 0;  // the length the shift tables start with

  void ModifyMesh(std::vector<Vertex>& verts) override { ModifyVertices(verts); }
  void ModifyVertices(std::vector<Vertex>& vertexList);
  bool IsNonrotatableCharactor(char16_t character) const;
  std::array<float, 2> GetPixelShiftCharactor(char16_t character) const;

  void OnUpdate() override;

  std::u16string NonRotatableCharacters;
  std::u16string ShiftCharacters = std::u16string(ShiftChar, 0);
  std::vector<float> ShiftXPixels = std::vector<float>(ShiftChar);  // one for each of ShiftCharacters
  std::vector<float> ShiftYPixels = std::vector<float>(ShiftChar);

 private:
  Label* textComponent = nullptr;
  std::string text;           // as last seen
  std::u16string characters;  // one for each glyph
};

// Shows only the first glyphs of its label. White space and tags have none.
class TextFeeder : public MeshModifier {
 public:
  static constexpr int kAll = -1;

  int Count() const { return count; }
  void SetCount(int value);

  void ModifyMesh(std::vector<Vertex>& vh) override;

 private:
  int count = kAll;
};

}  // namespace Qb::Kivo
