// Grades a camera's picture through a colour table, with an optional second table
// for what lies far away. A table is a strip of N squares of N x N: red runs across
// a square, green up it, and blue picks the square.
#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class UserLUT;

// Turns the settings into the material of the full-screen pass.
class UserLUTRenderer {
 public:
  enum class CameraFlags { None, Depth };

  static CameraFlags GetCameraFlags(const UserLUT& settings);
  const Material& Render(const UserLUT& settings);

 private:
  Material material{shaders::kColorTable};
};

// Goes on the camera's node.
class UserLUT : public PostEffect {
 public:
  bool IsAvailable() const { return lut && blend != 0 && IsEnabled(); }

  const Material* PrepareMaterial() override { return IsAvailable() ? &renderer.Render(*this) : nullptr; }
  bool WantsDepth() const override { return renderer.GetCameraFlags(*this) == UserLUTRenderer::CameraFlags::Depth; }

  std::shared_ptr<Texture> lut;
  float blend = 1;  // 0 leaves the picture as it is
  bool useBackgroundLut = false;
  std::shared_ptr<Texture> backgroundLut;  // the main table unless set
  float backgroundBlendStart = 50;         // distance from the camera
  float backgroundBlendRange = 10;

 private:
  UserLUTRenderer renderer;
};

}  // namespace Qb::Kivo
