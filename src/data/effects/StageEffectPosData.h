// Where each stage effect can go off on each place, in world units. A row's points are alternatives: every burst uses
// one of them.
#pragma once

#include <optional>
#include <vector>

#include "data/DataPoint.h"
#include "data/Table.h"

namespace Qb::Kivo {

struct StageEffectPosData {
  int GroupID = 0;  // the place
  int StageEffectID = 0;
  int StageEffectType = 0;
  std::vector<float> XYArray;  // one to six (x, y) pairs

  int PointCount() const { return static_cast<int>(XYArray.size() / 2); }
  std::optional<DataPoint> FindPoint(int point) const { return FindPointAt(XYArray, point); }
};

struct StageEffectPosDataSet {
  static const Table<StageEffectPosData> StageEffectPosDataList;
};

}  // namespace Qb::Kivo
