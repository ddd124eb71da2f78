// A note on its way from the score to the synthesiser.
#pragma once

#include <vector>

#include "bake/music/Notation.h"

namespace bake::music {

struct Note {
  double beat = 0;  // where it is written
  double beats = 0;
  double start = 0;  // seconds into the track
  double length = 0;
  int key = 0;
  int velocity = 0;
  int accent = 0;
  int spread = 0;  // its turn in a strummed chord
  bool staccato = false;
  bool roll = false;
  bool inLine = false;  // part of a tune rather than of a figure
  bool lively = false;
  bool scoop = false;

  double End() const { return start + length; }
};

using Notes = std::vector<Note>;

inline Note NoteFrom(const Step& step, int key) {
  return {.beat = step.start,
          .beats = step.length,
          .key = key,
          .accent = step.accent,
          .staccato = step.staccato,
          .roll = step.roll};
}

}  // namespace bake::music
