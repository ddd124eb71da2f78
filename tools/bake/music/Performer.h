// Plays arranged notes as a musician would: with dynamics, articulation, the instrument's ornaments and a loose wrist.
#pragma once

#include "bake/music/Dice.h"
#include "bake/music/Note.h"
#include "bake/music/Score.h"

namespace bake::music {

inline constexpr int kPlainVelocity = 82;
inline constexpr int kAccentVelocity = 17;

// No note starts earlier than it was arranged, so a part stays inside its cues; the synthesiser alone moves a note, by
// the time that its instrument takes to speak.
Notes Perform(const Score& score, const Instrument& instrument, const Notes& arranged, Dice& dice);

}  // namespace bake::music
