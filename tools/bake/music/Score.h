// One song as it is written: its chords, its four lines, and what each player takes from them. Times are in beats
// from the start of bar 1.
#pragma once

#include <array>
#include <map>
#include <set>

#include "bake/music/Chord.h"
#include "bake/music/Instrument.h"
#include "bake/music/Notation.h"
#include "data/music/SongMeter.h"

namespace bake::music {

using Qb::Kivo::SongMeter;

enum class Role {
  Melody,
  Answer,   // the descant, which moves where the melody holds
  Counter,  // the slow tenor line
  Bass,
  Second,   // a third or sixth under the melody
  Duet,     // the melody with its second
  Outline,  // the melody's chord tones on the beat
  Roots,    // the bass line's strong beats
  Figure,   // a pattern of chord voices or drum strokes, repeated
};

struct Style {
  Role role = Role::Melody;
  Bars figure;
};

struct Player {
  Instrument instrument;
  Style calm;
  Style lively;
};

struct BaseLayer {
  Player player;
  double level = 0;  // decibels against the other layers
  double pan = 0;    // -1 is left
};

struct ChordSpan {
  double start;
  double end;
  Chord chord;
};

struct Score {
  Score(std::string_view text, std::string_view source, const SongMeter& meter, const Orchestra& orchestra);

  const ChordSpan& ChordAt(double beat) const;
  bool IsStrongBeat(double beat) const;
  bool IsLively(double beat) const;
  // Whether the key belongs to the song's scale as the chord of that moment bends it.
  bool InScale(int key, double beat) const;
  // Where a beat falls in the track, swung and moved by the pickup. It may lie past the end of the loop.
  double Seconds(double beat) const;

  SongMeter meter;
  int tonic = 0;       // of the major scale with the song's key signature
  double swing = 0.5;  // where the second eighth of a beat falls
  std::set<int> livelyBars;
  std::vector<ChordSpan> chords;
  std::map<Role, Bars> lines;
  std::vector<BaseLayer> base;
  std::map<std::string, Player, std::less<>> parts;
  std::vector<std::string> preview;  // the parts that join the base in the song list
};

}  // namespace bake::music
