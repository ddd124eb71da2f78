// Turns an anti-aliased shape into the distances to its outline, within
// kDistanceFieldSpread pixels of it. FreeType's own renderer of such fields takes
// about 2 ms a glyph, which stalls the first frame of every Japanese page.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The shape must keep kDistanceFieldSpread pixels clear of the edges. The result has the same layout: 128 on the
// outline, more inside.
std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width);

}  // namespace engine
