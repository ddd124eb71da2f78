// The node layers by which cameras tell the live café from the copy that is
// built for a photo.
#pragma once

#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo::Layers {

inline constexpr int Default = 0;
inline constexpr int UI = 1;
inline constexpr int CafeBG = 2;
inline constexpr int CafeOBJ = 3;
inline constexpr int CafePhoto = 4;
inline constexpr int CafePhotoBG = 5;

inline constexpr LayerMask kLiveCafe = MaskOf(CafeBG) | MaskOf(CafeOBJ);
inline constexpr LayerMask kPhotoCafe = MaskOf(CafePhoto) | MaskOf(CafePhotoBG);

}  // namespace Qb::Kivo::Layers
