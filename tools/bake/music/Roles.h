// Turns a role into notes: a written line, a line derived from one, or a figure laid over the chords.
#pragma once

#include "bake/music/Note.h"
#include "bake/music/Score.h"

namespace bake::music {

// The whole song in one style, timed in beats only. Lines stay in the octave that they are written in.
Notes Realise(const Score& score, const Style& style, const Instrument& instrument);

}  // namespace bake::music
