// Mixes a song's tracks. All are one loop long, and their loudness is the same from song to song and leaves room for
// the base and five birds together.
#pragma once

#include <span>

#include "bake/music/Score.h"
#include "bake/music/Sound.h"

namespace bake::music {

// How long a bird sounds on after its cue to rest: a plucked or struck note rings out, a held one ends.
inline constexpr double kRingOutSeconds = 1;
inline constexpr double kHeldRingOutSeconds = 0.12;
inline double RingOutSeconds(const Instrument& instrument) {
  return instrument.breath || instrument.bow ? kHeldRingOutSeconds : kRingOutSeconds;
}

Sound MixBase(const Score& score);
// Mono, because it is heard from the bird's seat.
Sound MixPart(const Score& score, const std::string& stem, std::span<const double> cues);
Sound MixPreview(const Score& score);

}  // namespace bake::music
