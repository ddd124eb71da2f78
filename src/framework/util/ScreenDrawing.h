// Carrying positions between the world and the screen, for aids that mark
// things while a layout is worked on.
#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Canvas.h"

namespace Qb::Kivo::Util {

// Draws the texture, in this frame only, over what lies between two world points as the main camera sees them.
void WorldPositionToScreenDrawGUIRect(engine::Vec3 _v0, engine::Vec3 _v1, std::shared_ptr<engine::Texture> _tex);

// The point in the plane of `_rect` that the canvas shows where the rectangle's pivot lies on the screen.
engine::Vec3 ConvertRectToWorldPoint(const engine::Canvas& _canvas, const engine::Node& _rect);

}  // namespace Qb::Kivo::Util
