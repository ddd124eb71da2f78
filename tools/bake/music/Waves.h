// Sounds made from sines and noise, for what the sound font lacks. `hertz` lists the pitches that a sound glides
// through, evenly spaced in time.
#pragma once

#include <span>

#include "bake/music/Dice.h"
#include "bake/music/Sound.h"

namespace bake::music {

// A whistle that comes and goes softly.
Sound Tone(double seconds, std::span<const double> hertz);
// Something struck, which dies away.
Sound Ping(double seconds, std::span<const double> hertz);
// A rustle; the higher `sharpness` (the filter's Q), the more it has a pitch.
Sound Noise(double seconds, double sharpness, std::span<const double> hertz, Dice& dice);
// Noise that fills a loop without a seam, swelling and ebbing by the share `sway`.
Sound Bed(double seconds, double sharpness, double hertz, double sway, Dice& dice);
// One stereo stroke on a steel pan, exactly at the pitch of a MIDI key.
Sound SteelPan(int key);

}  // namespace bake::music
