/*
 * Draws batches with OpenGL ES 3.0 into a target's texture or the window. Draw binds the textures,
 * selects the surface and uploads vertices and indices; DrawRun then finds or builds a program for
 * each run and sets its uniforms, blending and scissor. Colours are premultiplied: the vertex
 * shader multiplies them by alpha, and blending adds them unscaled. The vertex array and its two
 * buffers stay bound from construction on, so drawing relies on nothing else replacing them, and
 * unit kMainUnit is left active between calls.
 */
#include "engine/render/Device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMainUnit = 0;
constexpr int kDepthUnit = 1;
// A material's textures take the units from here up, so they cannot displace the run's texture or
// the depth picture.
constexpr int kFirstMaterialUnit = 2;

// GLSL wants the version line before anything else, so the defines are placed after it.
constexpr std::string_view kVersion = "#version 300 es\nprecision highp float;\n";

// The locations match the Attribute calls in the constructor. vWorld is the position before
// uToView. View z goes to vDepth alone; gl_Position has z 0, so depth clips nothing and the
// drawing order decides what covers what.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uToView;
uniform vec4 uViewToClip;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out float vDepth;
void main() {
  vec4 view = uToView * vec4(aPosition, 1.0);
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUv = aUv;
  vWorld = aPosition;
  vDepth = view.z;
  gl_Position = vec4(view.xy * uViewToClip.xy + uViewToClip.zw, 0.0, 1.0);
})";

// Depth is kept as whole units over four in red and the rest in green.
constexpr std::string_view kFragmentHead = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in float vDepth;
uniform sampler2D uMain;
uniform sampler2D uDepth;
out vec4 oColor;
vec4 MainTexel() {
#if defined(SAMPLE_COLOR)
  return texture(uMain, vUv, MIP_BIAS);
#elif defined(SAMPLE_DISTANCE)
  vec2 texel = vUv * vec2(textureSize(uMain, 0));
  float texelsInside = (texture(uMain, vUv).r * 255.0 - 128.0) * (SPREAD / 128.0);
  float texelsPerPixel = min(length(dFdx(texel)), 2.0 * SPREAD);
  return vec4(clamp(texelsInside / texelsPerPixel + 0.5, 0.0, 1.0));
#else
  return vec4(1.0);
#endif
}
float SceneDepth() { return dot(texture(uDepth, vUv).rg, vec2(255.0 * 4.0, 4.0)); }
)";

// A depth cannot be blended, so pixels less than half covered are discarded and the rest are
// written whole. Depth 10 becomes 2 / 255 in red and 0.5 in green, from which SceneDepth() gets 8
// + 2.
constexpr std::string_view kFragmentTail = R"(
void main() {
  oColor = Shade();
#ifdef WRITE_DEPTH
  if (oColor.a < 0.5) discard;
  oColor = vec4(floor(vDepth / 4.0) / 255.0, fract(vDepth / 4.0), 0.0, 1.0);
#endif
})";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char log[1024] = "";
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion, so it lives on until the program goes, even
  // when the next line throws.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", log));
}

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Attribute(GLuint index, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalised: a colour byte of 255 arrives as 1.0.
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

// Rounds the corners and not the size, so clips that share an edge meet without a gap. In a view
// from 0 to 10 over 100 pixels, a clip at 2.5 that is 5 wide runs from 25 to 75. Clamping keeps it
// within the viewport.
PixelRect ClipInPixels(const Rect& clip, const Rect& view, const PixelRect& viewport) {
  const auto toPixels = [&](Vec2 point) {
    const Vec2 share = glm::clamp((point - Vec2(view.x, view.y)) / Vec2(view.width, view.height), 0.f, 1.f);
    return glm::ivec2(glm::round(share * Vec2(viewport.width, viewport.height)));
  };
  const glm::ivec2 low = toPixels({clip.x, clip.y});
  const glm::ivec2 high = toPixels({clip.x + clip.width, clip.y + clip.height});
  return {viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y};
}

PixelRect Overlap(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
  const int right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet get size 0, as glScissor refuses a negative one.
  return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

}  // namespace

// One linked program for one combination of the first four fields, which ProgramFor fills in this
// order.
struct Device::Program {
  const Shader* shader;
  Material::Keywords keywords;
  Sampling sampling;
  bool writeDepth;
  GLuint name = glCreateProgram();
  GLint toView = -1;
  GLint viewToClip = -1;

  ~Program() { glDeleteProgram(name); }

  void Link() {
    // GLSL ES does not turn integers into floats by itself, hence the ".0" after the spread.
    std::string defines = fmt::format("#define SPREAD {}.0\n#define MIP_BIAS {:.2f}\n", kDistanceFieldSpread, kMipBias);
    for (const std::string& keyword : keywords) defines += fmt::format("#define {}\n", keyword);
    if (sampling == Sampling::Color) defines += "#define SAMPLE_COLOR\n";
    if (sampling == Sampling::DistanceField) defines += "#define SAMPLE_DISTANCE\n";
    if (writeDepth) defines += "#define WRITE_DEPTH\n";
    Attach(name, GL_VERTEX_SHADER, fmt::format("{}{}", kVersion, kVertexSource));
    Attach(name, GL_FRAGMENT_SHADER,
           fmt::format("{}{}{}{}{}", kVersion, defines, kFragmentHead, shader->source, kFragmentTail));
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("the graphics driver cannot link the shader {}", shader->name));
    toView = glGetUniformLocation(name, "uToView");
    viewToClip = glGetUniformLocation(name, "uViewToClip");
    // glUniform1i acts on the program in use. The units of these two samplers are the same for
    // every draw, so setting them once is enough.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "uMain"), kMainUnit);
    glUniform1i(glGetUniformLocation(name, "uDepth"), kDepthUnit);
  }
};

Device::Device() {
  glGenVertexArrays(1, &vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
  glGenFramebuffers(1, &framebuffer);
  // The vertex array records the index buffer and the attributes, so it has to be bound before
  // them; each attribute also takes the vertex buffer bound at that moment.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  Attribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  Attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

// The context must still be current here and afterwards, while the members delete their programs.
Device::~Device() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteBuffers(1, &indexBuffer);
  glDeleteBuffers(1, &vertexBuffer);
  glDeleteVertexArrays(1, &vertexArray);
}

void Device::Select(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.target ? framebuffer : 0);
  if (surface.target) {
    const unsigned name = textures.Bind(*surface.target).name;
    // The target must not stay bound as a source while it is drawn into. One framebuffer serves
    // all targets, so the texture is attached anew each time.
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  }
  glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
}

void Device::ScissorTo(PixelRect area, const Surface& surface) {
  if (limit) {
    const PixelRect& viewport = surface.viewport;
    // The limit counts from the viewport's corner but glScissor from the surface's: a limit at 20
    // in a viewport at 100 starts at 120.
    area = Overlap(area, {viewport.x + limit->x, viewport.y + limit->y, limit->width, limit->height});
  }
  glScissor(area.x, area.y, area.width, area.height);
}

void Device::Clear(const Surface& surface, const Color& color) {
  Select(surface);
  // glClear ignores the viewport and heeds the scissor; without it the surface around the viewport
  // would be cleared too.
  glEnable(GL_SCISSOR_TEST);
  ScissorTo(surface.viewport, surface);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Draw(const Batch& batch, const Surface& surface, const Pass& pass) {
  if (batch.Runs().empty()) return;
  // A software device pays for an upload between two runs by finishing what it has.
  for (const Batch::Run& run : batch.Runs()) {
    if (run.texture) textures.Bind(*run.texture);
  }
  if (pass.depth) {
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    textures.Bind(*pass.depth);
    // Later binds go to the active unit, so the main one has to be active again.
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
  }
  Select(surface);
  glBufferData(GL_ARRAY_BUFFER, batch.Vertices().size_bytes(), batch.Vertices().data(), GL_STREAM_DRAW);
  ListCorners(batch.Vertices());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(corners).size_bytes(), corners.data(), GL_STREAM_DRAW);
  const auto runs = batch.Runs();
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!IsOutsideLimit(i, pass)) DrawRun(runs[i], surface, pass);
  }
}

bool Device::IsOutsideLimit(size_t run, const Pass& pass) const {
  // A run without an area is drawn. Areas and limit both count from the viewport's corner, so no
  // offset is added here.
  if (!limit || run >= pass.runAreas.size()) return false;
  const PixelRect shared = Overlap(pass.runAreas[run], *limit);
  return shared.width == 0 || shared.height == 0;
}

// A corner that repeats one of the triangle before it, as the two triangles of a quad share their diagonal, takes
// that corner's vertex: a software device shades each vertex once however many triangles use it. The triangles stay
// the same, corner for corner.
void Device::ListCorners(std::span<const Vertex> vertices) {
  corners.resize(vertices.size());
  for (size_t corner = 0; corner < vertices.size(); ++corner) {
    corners[corner] = static_cast<uint32_t>(corner);
    if (corner < 3) continue;
    // The first corner of the triangle before: 3 for corners 6, 7 and 8. If corner 3 repeats 0 and
    // corner 4 repeats 2, the list reads 0 1 2 0 2 5.
    const size_t before = corner - corner % 3 - 3;
    for (size_t other = before; other < before + 3; ++other) {
      // Compares bytes, without tolerance; a near miss costs just one more shaded vertex.
      if (std::memcmp(&vertices[corner], &vertices[other], sizeof(Vertex)) == 0) {
        corners[corner] = corners[other];
        break;
      }
    }
  }
}

void Device::DrawRun(const Batch::Run& run, const Surface& surface, const Pass& pass) {
  Sampling sampling = Sampling::None;
  // Blending may be skipped only if nothing can lower alpha, and a shader other than kPlain might.
  // No material means kPlain, as in ProgramFor.
  bool opaque = run.solid && (!run.material || &run.material->GetShader() == &shaders::kPlain);
  if (run.texture) {
    const TextureStore::Binding binding = textures.Bind(*run.texture);
    sampling = binding.distanceField ? Sampling::DistanceField : Sampling::Color;
    opaque &= binding.opaque;
  }

  const Program& program = ProgramFor(run.material, sampling, pass.writeDepth);
  glUseProgram(program.name);
  // Maps the view to -1 to 1. For a view at 10 that is 20 wide the scale is 0.1 and the offset -2,
  // so 10 lands on -1 and 30 on 1.
  const Vec2 scale = 2.f / Vec2(pass.view.width, pass.view.height);
  glUniform4f(program.viewToClip, scale.x, scale.y, -1.f - pass.view.x * scale.x, -1.f - pass.view.y * scale.y);
  glUniformMatrix4fv(program.toView, 1, GL_FALSE, glm::value_ptr(pass.toView));
  if (run.material) SetValues(program, *run.material);

  Enable(GL_BLEND, !opaque && !pass.overwrite);
  // Set for each run, because Clear and earlier runs leave the test on.
  Enable(GL_SCISSOR_TEST, run.clip || limit);
  if (run.clip || limit)
    ScissorTo(run.clip ? ClipInPixels(*run.clip, pass.view, surface.viewport) : surface.viewport, surface);
  // ListCorners makes one index for each vertex, so the run's first and count serve for indices as
  // well.
  glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<size_t>(run.first) * sizeof(uint32_t)));
}

// Builds a program at its first use and keeps it as long as the device. Shaders are told apart by
// address. The programs are held by pointer, so a returned reference survives growth of the list.
const Device::Program& Device::ProgramFor(const Material* material, Sampling sampling, bool writeDepth) {
  static const Material kDefault(shaders::kPlain);
  const Material& wanted = material ? *material : kDefault;
  for (const auto& program : programs) {
    if (program->shader == &wanted.GetShader() && program->sampling == sampling && program->writeDepth == writeDepth &&
        program->keywords == wanted.GetKeywords()) {
      return *program;
    }
  }
  programs.emplace_back(new Program{&wanted.GetShader(), wanted.GetKeywords(), sampling, writeDepth})->Link();
  return *programs.back();
}

void Device::SetValues(const Program& program, const Material& material) {
  int unit = kFirstMaterialUnit;
  for (const auto& [name, value] : material.GetValues()) {
    const GLint location = glGetUniformLocation(program.name, name.c_str());
    // The program does not use this value, so it is skipped before it takes a unit.
    if (location < 0) continue;
    if (const auto* number = std::get_if<float>(&value)) {
      glUniform1f(location, *number);
    } else if (const auto* vector = std::get_if<glm::vec4>(&value)) {
      glUniform4fv(location, 1, glm::value_ptr(*vector));
    } else if (const auto* matrix = std::get_if<glm::mat4>(&value)) {
      glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(*matrix));
    } else if (const auto& texture = std::get<std::shared_ptr<Texture>>(value)) {
      glActiveTexture(GL_TEXTURE0 + unit);
      textures.Bind(*texture);
      glUniform1i(location, unit++);
    }
  }
  glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

void Device::Finish() { glFinish(); }

// The area counts from the surface's corner, not the viewport's, and the limit does not apply.
std::vector<Color32> Device::ReadRaw(const Surface& surface, PixelRect area) {
  Select(surface);
  std::vector<Color32> colors(static_cast<size_t>(area.width) * area.height);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
  return colors;
}

}  // namespace engine
