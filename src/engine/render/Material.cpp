/*
 * Tracks a material's values and keywords, raising its revision only when one really changes, and
 * holds the built-in shaders. Each shader defines Shade(); Device puts its own code around it,
 * which supplies MainTexel(), SceneDepth(), vColor and vWorld.
 */
#include "engine/render/Material.h"

namespace engine {

// Returns the place among the source's uniform declarations, from 0, or -1. Whole names are
// compared: in kAddColor, "_AddColor" gives 0 and "_AddColorOn" 1.
int Material::FindProperty(std::string_view name) const {
  // Declarations read "uniform TYPE NAME;", one to a statement.
  constexpr std::string_view kDeclaration = "uniform ";
  const std::string_view source = shader->source;
  int index = 0;
  for (size_t at = source.find(kDeclaration); at != source.npos; at = source.find(kDeclaration, at + 1), ++index) {
    const std::string_view declaration = source.substr(at, source.find(';', at) - at);
    if (declaration.substr(declaration.rfind(' ') + 1) == name) return index;
  }
  return -1;
}

void Material::Set(std::string_view name, Value value) {
  if (const auto found = values.find(name); found == values.end()) {
    // Textures compare by pointer, so setting the same one again is no change.
    values.emplace(name, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  ++revision;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (keywords.emplace(keyword).second) ++revision;
}

void Material::ClearKeywords() {
  if (!keywords.empty()) ++revision;
  keywords.clear();
}

namespace shaders {

// Outside the mask's unit square the result is 0. All four channels are scaled, as premultiplied
// colours need.
const Shader kAlphaMask{"Hidden/UI/AlphaMask", R"(
uniform sampler2D _MaskTex;
uniform mat4 _MaskMatrix;
vec4 Shade() {
  vec2 uv = (_MaskMatrix * vec4(vWorld, 1.0)).xy;
  vec2 inside = step(0.0, uv) * step(uv, vec2(1.0));
  return MainTexel() * vColor * (texture(_MaskTex, uv).a * inside.x * inside.y);
})"};

// A table is a row of squares: red runs across a square, green up it, and blue picks the square.
const Shader kColorTable{"Hidden/Custom/UserLUT", R"(
uniform sampler2D _UserLut;
uniform vec4 _UserLut_Params;
uniform sampler2D _BGLut;
uniform vec4 _BGLut_Params;
uniform vec4 _BGLut_Blend;
vec3 LookUp(sampler2D table, vec3 color, vec3 params) {
  vec3 cell = color * params.z;
  float square = floor(cell.b);
  vec2 uv = (cell.rg + 0.5) * params.xy + vec2(square * params.y, 0.0);
  return mix(textureLod(table, uv, 0.0).rgb, textureLod(table, uv + vec2(params.y, 0.0), 0.0).rgb, cell.b - square);
}
vec4 Shade() {
  vec4 source = MainTexel();
  vec3 graded = LookUp(_UserLut, source.rgb, _UserLut_Params.xyz);
#ifdef USE_BG_LUT
  float background = clamp((SceneDepth() - _BGLut_Blend.x) / max(_BGLut_Blend.y, 1e-5), 0.0, 1.0);
  graded = mix(graded, LookUp(_BGLut, source.rgb, _BGLut_Params.xyz), background);
#endif
  return vec4(mix(source.rgb, graded, _UserLut_Params.w), source.a);
})"};

// The added colour is scaled by the source's alpha, so transparent pixels gain nothing.
const Shader kAddColor{"Hidden/Custom/AddColor", R"(
uniform vec4 _AddColor;
uniform float _AddColorOn;
uniform float _WhiteStrength;
vec4 Shade() {
  vec4 source = MainTexel();
  return vec4(source.rgb * _WhiteStrength + _AddColor.rgb * _AddColorOn * source.a, source.a);
})"};

// Device skips blending for this shader when its inputs are opaque, so it must keep their alpha at
// 1.
const Shader kPlain{"Plain", "vec4 Shade() { return MainTexel() * vColor; }"};

}  // namespace shaders
}  // namespace engine
