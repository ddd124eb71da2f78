/*
 * Builds the pan's notes row by row, each with its clip, solfège name and key number.
 */
#include "data/music/SteelPanData.h"

#include <array>

#include "data/names/SeNames.h"

namespace Qb::Kivo {
namespace {

SteelPanData BuildNote(int row) {
  constexpr std::array kSolfege = {"ド",     "ド＃", "レ",   "レ＃", "ミ",   "ファ",
                                   "ファ＃", "ソ",   "ソ＃", "ラ",   "ラ＃", "シ"};
  const int octave = row / kSteelPanKeys;
  const int step = row % kSteelPanKeys;
  // Row 12 is step 12 of octave 0 and row 13 is step 0 of octave 1. Both give pitch 12, C4, but
  // their No is 12 and 13.
  const int pitch = octave * kSteelPanRingKeys + step;
  // The mapping between keys and semitones is its own inverse.
  return {.FileName = SeNames::GetFileName(SeNames::SSOUND000_01_C3_STEREO + pitch),
          .Alphabet = kSolfege[pitch % kSolfege.size()] + std::to_string(pitch / kSolfege.size() + 1),
          .No = octave * kSteelPanKeys + SteelPanSemitone(step)};
}

}  // namespace

constinit const Table<SteelPanData> SteelPanDataSet::SteelPanDataList{
    BuiltOnce<RowsByID<2 * kSteelPanKeys, BuildNote>>};

}  // namespace Qb::Kivo
