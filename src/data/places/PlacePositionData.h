// Where a scene's eight slots stand on each place: the sparrow, the dish, the crow and the five seats. Points are in
// world units; readers derive the depth as y / 10.
#pragma once

#include <array>
#include <optional>

#include "data/DataPoint.h"
#include "data/Table.h"

namespace Qb::Kivo {

struct PlacePositionData {
  static constexpr int kPointCount = 8;

  std::array<float, 2 * kPointCount> XY{};

  std::optional<DataPoint> FindPoint(int slot) const { return FindPointAt(XY, slot); }
};

struct PlacePositionDataSet {
  static const Table<PlacePositionData> PlacePositionDataList;  // by place ID
};

}  // namespace Qb::Kivo
