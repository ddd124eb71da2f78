// Decides which notes a player plays when: the calm style at action 1, the lively one at action 2, nothing at 0,
// and each passage in the octave that suits the instrument.
#pragma once

#include <span>

#include "bake/music/Note.h"
#include "bake/music/Score.h"

namespace bake::music {

// A stretch of a track, in seconds, from one cue to the next.
struct Passage {
  double start;
  double end;
  int action;
};

// The passages of a cue list, which cover the loop: a part rests until its first cue.
std::vector<Passage> Passages(std::span<const double> cues, double loopSeconds);

// A bird's part. Every passage that it plays opens with a note exactly on the cue.
Notes ArrangePart(const Score& score, const Player& player, std::span<const double> cues);
// A player who never rests and follows the score's lively bars, as in the base track and the preview.
Notes ArrangeThroughout(const Score& score, const Player& player);

}  // namespace bake::music
