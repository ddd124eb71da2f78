// A custom way of colouring pixels, with the values it reads. Ordinary pictures
// and text need no material; masks and full-screen effects do.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/Texture.h"

namespace engine {

// `source` is GLSL ES 3.00 that declares its uniforms and defines `vec4 Shade()`, the premultiplied result. It can
// use `MainTexel()` (premultiplied), `vColor` (premultiplied), `vUv`, `vWorld` and, in a post effect that wants depth,
// `SceneDepth()`. Shaders live as long as the program.
struct Shader {
  std::string_view name;
  std::string_view source;
};

namespace shaders {
// The texture times the vertex colour: what is drawn without a material.
extern const Shader kPlain;
// Multiplies by the alpha of "_MaskTex" at "_MaskMatrix" x world position; nothing is drawn outside 0..1.
extern const Shader kAlphaMask;
// Grades by the strip table "_UserLut" ("_UserLut_Params"). With the keyword "USE_BG_LUT" it blends to "_BGLut"
// ("_BGLut_Params") by depth ("_BGLut_Blend"); the effect must then want depth.
extern const Shader kColorTable;
// Adds "_AddColor" x "_AddColorOn" and scales the brightness by "_WhiteStrength" (1 leaves it).
extern const Shader kAddColor;
}  // namespace shaders

class Material {
 public:
  using Value = std::variant<float, glm::vec4, glm::mat4, std::shared_ptr<Texture>>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keywords = std::set<std::string, std::less<>>;

  explicit Material(const Shader& shader) : shader(&shader) {}

  const Shader& GetShader() const { return *shader; }
  bool HasProperty(std::string_view name) const { return FindProperty(name) >= 0; }
  // A number that identifies the shader's uniform of that name, or -1.
  int FindProperty(std::string_view name) const;

  void Set(std::string_view name, Value value);
  void SetColor(std::string_view name, const Color& c) { Set(name, glm::vec4(c.r, c.g, c.b, c.a)); }
  const Values& GetValues() const { return values; }

  // A keyword is a macro defined ahead of the shader's source.
  void EnableKeyword(std::string_view keyword);
  void ClearKeywords();
  const Keywords& GetKeywords() const { return keywords; }

  // Rises whenever a value or keyword changes.
  uint64_t Revision() const { return revision; }

 private:
  const Shader* shader;
  Values values;
  Keywords keywords;
  uint64_t revision = 0;
};

}  // namespace engine
