/*
 * Checks the cleaning of typed names and the components that rewrite a label's vertices. The mesh
 * tests keep the plain mesh, add modifiers and compare single vertices by index, counting six
 * vertices to a glyph and none for a space.
 */
#include "support/WidgetTest.h"
#include "ui/text/InputFieldController.h"
#include "ui/text/TextEffects.h"

namespace Qb::Kivo {
namespace {

using support::IsAt;
using TextTest = support::WidgetTest;

TEST_F(TextTest, ANameIsCleanedAsItIsTyped) {
  InputField& field = AddInputField(canvas, "Name", place::Size(600, 100));
  auto& filter = field.GetNode().Add<InputFieldController>("Kivo");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"a", "<", "b", ">", "#", "c", "%"}, "abc"},
      {{"a🐦b"}, "ab"},
      {{"あいうえおかきくけ"}, "あいうえおかきく"},
      {{}, "Kivo"},
  };
  for (const auto& [typed, name] : cases) {
    field.Focus();
    field.SetText("");
    for (const std::string& piece : typed) Type(piece);
    Type(EditKey::Enter);
    EXPECT_EQ(field.Text(), name);
  }
  filter.maxWidth = 10000;
  // A wide maxWidth does not lift every limit: 60 letters still come back as 39.
  field.SetText(std::string(60, 'i'));
  EXPECT_EQ(field.Text().size(), 39u);
}

TEST_F(TextTest, ModifiersRunInOrderAndOnlyWhenSomethingChanged) {
  Label& label = AddLabel(canvas, "Text", place::Size(600, 100), "a <color=orange>b</color>c");
  const std::vector<Vertex> plain = label.Mesh();
  auto& feeder = label.GetNode().Add<TextFeeder>();
  auto& gradation = label.GetNode().Add<TextGradation>();
  gradation.ColorBottom = {0, 0, 1, 0.5f};
  auto& outline = label.GetNode().Add<CircleOutline>();
  outline.m_nEffectNumber = 4;
  outline.m_UseGraphicAlpha = true;
  feeder.SetCount(2);

  const std::vector<Vertex> mesh = label.Mesh();
  // Two fed glyphs make 12 vertices, and the outline puts four copies before the text itself,
  // which therefore starts at 48. The copies hold just the fed glyphs and carry the gradation's
  // alpha of 128, which shows that the modifiers ran in the order in which they were added.
  ASSERT_EQ(mesh.size(), 5 * 12u);
  EXPECT_THAT(Vec2(mesh[0].position - plain[0].position), IsAt(0, -2));
  EXPECT_THAT(Vec2(mesh[12].position - plain[0].position), IsAt(2, 0));
  EXPECT_EQ(mesh[2].color, (Color32{0, 0, 0, 128}));
  EXPECT_EQ(mesh[48 + 2].color, (Color32{0, 0, 255, 128}));
  EXPECT_EQ(mesh[48 + 11].color, Color32());

  const int builds = label.MeshBuildCount();
  feeder.SetCount(2);
  label.Mesh();
  EXPECT_EQ(label.MeshBuildCount(), builds);
  outline.SetEnabled(false);
  // A count beyond the end of the text shows all of it.
  feeder.SetCount(99);
  EXPECT_EQ(label.Mesh().size(), plain.size());
}

TEST_F(TextTest, VerticalWritingTurnsAndShiftsGlyphsAndLeavesExtraQuads) {
  Label& label = AddLabel(canvas, "Text", place::Size(600, 100), "あ ー");
  const std::vector<Vertex> plain = label.Mesh();
  auto& rotate = label.GetNode().Add<RotateText>();
  rotate.NonRotatableCharacters = rotate.ShiftCharacters = u"ー";
  rotate.ShiftXPixels = {3};
  rotate.ShiftYPixels = {4};
  std::vector<Vertex> mesh = plain;
  AppendQuad(mesh, {0, 0, 10, 20});
  rotate.ModifyVertices(mesh);

  const Vec2 topEdge = plain[1].position - plain[0].position;
  EXPECT_THAT(Vec2(mesh[1].position - mesh[0].position), IsAt(0, topEdge.x));
  EXPECT_THAT(Vec2(mesh[7].position - plain[7].position), IsAt(3, 4));
  // The appended quad belongs to no character of the text, so it must come through unchanged.
  EXPECT_EQ(mesh[12].position, Vec3(0, 20, 0));
}

}  // namespace
}  // namespace Qb::Kivo
