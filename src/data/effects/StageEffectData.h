// The confetti, crackers and fireworks that can be added to a concert. The timing and position tables leave room for
// twenty effects, but only an ID with a record here can be drawn.
#pragma once

#include <array>
#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

inline constexpr int kStageEffectCount = 8;
inline constexpr int kStageEffectCapacity = 20;

struct StageEffectData {
  int ID = 0;
  int TextID = 0;
  std::string FileName;
  int Price = 0;  // rainbow feathers; negative would mean not offered
};

struct StageEffectDataText {
  std::array<std::string, 30> Name;  // by TextID
};

struct StageEffectDataSet {
  static const Table<StageEffectData> StageEffectDataList;
};

struct StageEffectDataTextSet {
  static const Table<StageEffectDataText> StageEffectDataTextList;  // by language
};

}  // namespace Qb::Kivo
