// The steel pan's notes: thirteen keys in each of two octaves. C4 stands twice, as the centre of the lower octave and
// as the bottom of the upper one.
#pragma once

#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

// Keys 0 to 11 run clockwise round the ring from the bottom, so their notes fall after the first; 12 is the centre.
inline constexpr int kSteelPanRingKeys = 12;
inline constexpr int kSteelPanKeys = 13;

struct SteelPanData {
  std::string FileName;
  std::string Alphabet;  // the solfège name and the octave
  int No = 0;            // the key, plus kSteelPanKeys in the upper octave
};

struct SteelPanDataSet {
  static const Table<SteelPanData> SteelPanDataList;  // from low to high
};

// How many semitones a key lies above the bottom one.
constexpr int SteelPanSemitone(int key) { return key == 0 || key == kSteelPanRingKeys ? key : kSteelPanRingKeys - key; }

}  // namespace Qb::Kivo
