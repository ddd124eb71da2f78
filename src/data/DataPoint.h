// A point of a master table: x to the right, y upwards. The tables stand below the engine and cannot use its vectors.
#pragma once

#include <optional>
#include <span>

namespace Qb::Kivo {

struct DataPoint {
  float x = 0.f;
  float y = 0.f;

  bool operator==(const DataPoint&) const = default;
};

// Point `index` of a flat list of (x, y) pairs.
constexpr std::optional<DataPoint> FindPointAt(std::span<const float> pairs, int index) {
  const auto position = static_cast<std::size_t>(index);
  if (index < 0 || position >= pairs.size() / 2) return std::nullopt;
  return DataPoint{pairs[2 * position], pairs[2 * position + 1]};
}

}  // namespace Qb::Kivo
