// Turning a photo into a PNG file takes several frames' time. Whoever is about to offer
// one for saving or sharing lets that happen in the background first.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
#include "framework/Prelude.h"
#include "framework/codec/Bytes.h"

namespace Qb::Kivo {

// Ends when PngOf need not encode any more. It has nothing to do without a picture.
Routine EncodeAhead(std::shared_ptr<Texture> picture);

Bytes PngOf(const Texture& picture);

}  // namespace Qb::Kivo
