// The tracks of the songs: for each song a base track and one part an instrument, each with the cues that the café
// follows while it plays. The baker arranges the audio from these same cues, so a bird sounds just while it moves.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Table.h"

namespace Qb::Kivo {

inline constexpr int kBaseTrackID = -1;

// How each part's asset name ends, by MusicalInstrumentID.
inline constexpr std::array<std::string_view, 28> kInstrumentStems = {
    "xylophone", "piccolo",    "vocal",    "harmonica",  "violin", "flute",    "a_guitar",
    "whistle",   "harp",       "ocarina",  "a_bass",     "cello",  "maracas",  "conga",
    "kusabue",   "vibraphone", "shamisen", "toypiano",   "sax",    "uklele",   "trumpet",
    "tapdance",  "handbell",   "snare",    "tambourine", "suzu",   "clarinet", "oboe"};

struct MusicalInstrumentData {
  int GroupID = 0;              // the song
  int MusicalInstrumentID = 0;  // kBaseTrackID, or a bird's instrument
  std::string FileName;
  int LoopFlag = 0;  // 1: a cue's action repeats until the next cue; 0: it plays once
  // Pairs of an action and its time in seconds, ascending. A part rests at action 0, plays at 1 and plays out at 2.
  // On a base track the times are when a goods sound rings.
  std::vector<double> MusicAnimeArray;
};

struct MusicalInstrumentDataSet {
  // Song by song: the base track, then the parts by ID.
  static const Table<MusicalInstrumentData> MusicalInstrumentDataList;

  // Null when there is no such song or instrument.
  static const MusicalInstrumentData* Find(int song, int instrument);
};

}  // namespace Qb::Kivo
