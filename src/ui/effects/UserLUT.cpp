/*
 * Writes the settings into one material that is kept between frames, and asks for the depth
 * picture only when the background table is in use.
 */
#include "ui/effects/UserLUT.h"

namespace Qb::Kivo {
namespace {

// Texel width and height, the last index along an edge, and the blend. A table of 1024 x 32 gives
// 1/1024, 1/32 and 31.
Vec4 TableParams(const Texture& table, float blend) { return {1.f / table.Size(), table.Height() - 1, blend}; }

}  // namespace

UserLUTRenderer::CameraFlags UserLUTRenderer::GetCameraFlags(const UserLUT& settings) {
  return settings.useBackgroundLut ? CameraFlags::Depth : CameraFlags::None;
}

const Material& UserLUTRenderer::Render(const UserLUT& settings) {
  // The keyword would otherwise outlast the background table being switched off. The main table
  // must be set, which IsAvailable checks before this is called.
  material.ClearKeywords();
  material.Set("_UserLut", settings.lut);
  material.Set("_UserLut_Params", TableParams(*settings.lut, settings.blend));
  if (settings.useBackgroundLut) {
    const auto& background = settings.backgroundLut ? settings.backgroundLut : settings.lut;
    material.EnableKeyword("USE_BG_LUT");
    material.Set("_BGLut", background);
    material.Set("_BGLut_Params", TableParams(*background, 0));
    material.Set("_BGLut_Blend", Vec4(settings.backgroundBlendStart, settings.backgroundBlendRange, 0, 0));
  }
  return material;
}

}  // namespace Qb::Kivo
