// A chord symbol such as "F#m7" or "C/G", and the keys that a player would take for it.
#pragma once

#include <string_view>
#include <vector>

namespace bake::music {

class Chord {
 public:
  explicit Chord(std::string_view symbol);

  bool Contains(int key) const;
  // Whether an inner part may hold the key. The root of a major seventh would rub against the seventh below it.
  bool SuitsUpperVoice(int key) const;

  // The voice-th key (from 1) of the close voicing that starts at `floor`. One floor for all chords keeps common
  // tones in place and moves the other voices by the smallest step.
  int Voice(int voice, int floor) const;
  // The lowest bass note from `floor` up, and the note that a bass alternates it with.
  int Bass(int floor) const;
  int OtherBass(int floor) const;

 private:
  int root = 0;
  int bass = 0;
  std::vector<int> intervals;  // the third of them is the fifth
};

}  // namespace bake::music
