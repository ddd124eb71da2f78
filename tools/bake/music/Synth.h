// Plays notes on the General MIDI sound font through FluidSynth, in a small room.
#pragma once

#include "bake/music/Instrument.h"
#include "bake/music/Note.h"
#include "bake/music/Sound.h"

namespace bake::music {

// The sound font that every instrument plays on.
const char* SoundFontFile();

// Stereo, from time 0 until the last note has rung out. Any thread may call it.
Sound Synthesise(const Instrument& instrument, Notes notes);

}  // namespace bake::music
