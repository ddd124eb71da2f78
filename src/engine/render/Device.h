// The renderer's hold on OpenGL ES: shader programs, the vertex and index buffers and
// the resident textures. It draws batches into a surface and knows nothing of scenes.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Pixels.h"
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
  // Where each run lies, in pixels from the viewport's bottom left corner: while the device is limited, a run that lies
  // wholly outside the limit is left out. None are left out without them.
  std::span<const PixelRect> runAreas;
};

class Device {
 public:
  Device();
  ~Device();

  void Clear(const Surface& surface, const Color& color);
  void Draw(const Batch& batch, const Surface& surface, const Pass& pass);
  void Finish();

  // While set, clearing and drawing touch only this part of every surface, counted from its viewport's bottom left
  // corner; a surface that stands for the window's viewport, as an effect's target does, is limited alike.
  void Limit(std::optional<PixelRect> area) { limit = area; }
  // The surface's pixels as they are, premultiplied, rows from the bottom.
  std::vector<Color32> ReadRaw(const Surface& surface, PixelRect area);

  TextureStore& Textures() { return textures; }

 private:
  struct Program;
  enum class Sampling { None, Color, DistanceField };

  void Select(const Surface& surface);
  void ScissorTo(PixelRect area, const Surface& surface);
  void ListCorners(std::span<const Vertex> vertices);
  bool IsOutsideLimit(size_t run, const Pass& pass) const;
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
  std::optional<PixelRect> limit;
};

}  // namespace engine
