// The photo albums, and the two parts of a photo's frame that the picture book shares.
#pragma once

#include "engine/widgets/Widgets.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class CanvasAlbum;

void BuildAlbum(CanvasAlbum& screen);

// "ImageMask/Image". A photo comes at its own size; it is scaled by `scale` and cut to `where`.
void AddPhotoMask(Node& frame, const Place& where, float scale = 1);
// "ImageBest", a rosette on the upper right corner.
void AddBestShotMark(Node& frame);

}  // namespace Qb::Kivo
