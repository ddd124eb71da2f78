// The beat of each song. The parts' cues and the scores are both laid out on it.
#pragma once

#include <array>

#include "data/music/MusicData.h"

namespace Qb::Kivo {

struct SongMeter {
  double beatsPerMinute;
  int beatsPerBar;
  int bars;
  double pickup;  // beats from the start of the track to bar 1; they are the end of the last bar

  constexpr int Beats() const { return beatsPerBar * bars; }
  constexpr double Seconds(double beats) const { return beats * 60 / beatsPerMinute; }
  constexpr double LoopSeconds() const { return Seconds(Beats()); }
};

inline constexpr std::array<SongMeter, kMusicCount> kSongMeters = {{
    {113, 4, 18, 0},
    {116, 3, 25, 1},
    {100, 4, 17, 0},
    {110, 4, 22, 2},
    {124, 4, 16, 0},
    {125, 4, 23, 0},
    {120, 3, 22, 0},
    {154, 3, 47, 1},
    {100, 4, 24, 2.125},
}};

}  // namespace Qb::Kivo
