// The renderer's hold on OpenGL ES: shader programs, the vertex and index buffers and
// the resident textures. It draws batches into a surface and knows nothing of scenes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/TextureStore.h"

namespace engine {

struct Surface {
  const RenderTarget* target = nullptr;  // none is the window
  PixelRect viewport;

  static Surface Of(const RenderTarget& target) { return {&target, {0, 0, target.Width(), target.Height()}}; }
};

struct Pass {
  Rect view;                // the part of the batch's space that fills the viewport
  glm::mat4 toView{1.f};    // applied first; clip rectangles are taken as they are
  bool overwrite = false;   // no blending
  bool writeDepth = false;  // draws view z instead of colours, for SceneDepth()
  const Texture* depth = nullptr;
};

class Device {
 public:
  Device();
  ~Device();

  void Clear(const Surface& surface, const Color& color);
  void Draw(const Batch& batch, const Surface& surface, const Pass& pass);
  void Finish();

  TextureStore& Textures() { return textures; }

 private:
  struct Program;
  enum class Sampling { None, Color, DistanceField };

  void Select(const Surface& surface);
  void ListCorners(std::span<const Vertex> vertices);
  void DrawRun(const Batch::Run& run, const Surface& surface, const Pass& pass);
  const Program& ProgramFor(const Material* material, Sampling sampling, bool writeDepth);
  void SetValues(const Program& program, const Material& material);

  TextureStore textures;
  std::vector<std::unique_ptr<Program>> programs;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  unsigned framebuffer = 0;
  std::vector<uint32_t> corners;  // a vertex for each corner of the batch's triangles
};

}  // namespace engine
