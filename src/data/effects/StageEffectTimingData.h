// When stage effects burst during each song, and how far into its burst a photo shows each effect.
#pragma once

#include <cstdint>
#include <vector>

#include "data/Table.h"

namespace Qb::Kivo {

struct StageEffectTimingData {
  int GroupID = 0;                // the song
  std::vector<double> EmitArray;  // pairs of (0, seconds into the base track), rising

  int EmitCount() const { return static_cast<int>(EmitArray.size() / 2); }
  double EmitTime(int emission) const { return EmitArray.at(2 * static_cast<std::size_t>(emission) + 1); }
};

struct StageEffectTimeData {
  int ID = 0;
  float Time = 0.f;  // seconds; -1 for an ID without an effect

  // As photos store it. The product must be a float's: a double's would cut 1.9 s to 189.
  std::int16_t Hundredths() const { return static_cast<std::int16_t>(Time * 100.f); }
};

struct StageEffectTimingDataSet {
  static const Table<StageEffectTimingData> StageEffectTimingDataList;  // by song
};

struct StageEffectTimeDataSet {
  static const Table<StageEffectTimeData> StageEffectTimeDataList;  // by effect ID
};

}  // namespace Qb::Kivo
