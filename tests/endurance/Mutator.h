// Damages sound input in the ways that trip readers up: edge values in fields of every width, small numbers that pass
// for IDs, odd floats, and pieces cut out, repeated or swapped.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/Random.h"
#include "platform/Files.h"

namespace support {

class Mutator {
 public:
  using Bytes = platform::Bytes;

  explicit Mutator(engine::Random& random) : random(random) {}

  // From one change up to `most`, few more often than many. Every field keeps its place.
  Bytes Overwrite(Bytes bytes, int most) {
    std::vector<int> inUse;
    for (int i = 0; i < std::ssize(bytes); ++i) {
      if (bytes[i] != 0) inUse.push_back(i);
    }
    for (int left = std::lround(std::pow(most, random.Value())); left > 0 && !bytes.empty(); --left) {
      // Records are mostly reserve, so every other change stays close to something that is in use.
      const int at = inUse.empty() || OneIn(2) ? Below(bytes.size()) : std::max(Pick(inUse) - Below(kWidest), 0);
      const Bytes field = Field();
      std::copy_n(field.begin(), std::min(field.size(), bytes.size() - at), bytes.begin() + at);
    }
    return bytes;
  }

  // The same, but now and then the length changes too.
  Bytes Mutate(Bytes bytes, int most) {
    const int at = Below(bytes.size());
    const Bytes piece(bytes.begin() + at, bytes.begin() + at + Below(bytes.size() - at));
    if (OneIn(10)) bytes.resize(at);
    if (OneIn(10)) bytes.insert(bytes.begin() + Below(bytes.size()), piece.begin(), piece.end());
    return Overwrite(std::move(bytes), most);
  }

  // Two stretches of one length trade places, most often short ones on whole 4-byte fields. Nothing else changes.
  Bytes SwapBlocks(Bytes bytes) {
    const int unit = OneIn(2) ? 4 : 1;
    const int units = static_cast<int>(bytes.size()) / unit;
    if (units < 2) return bytes;
    const int length = std::max<int>(std::lround(std::pow(units / 2, random.Value())), 1);
    const int first = Below(units - 2 * length + 1);
    const int second = first + length + Below(units - first - 2 * length + 1);
    const auto at = [&](int units) { return bytes.begin() + units * unit; };
    std::swap_ranges(at(first), at(first + length), at(second));
    return bytes;
  }

  bool OneIn(int chances) { return Below(chances) == 0; }
  template <class List>
  std::ranges::range_value_t<List> Pick(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  static constexpr int kWidest = 8;

  int Below(size_t limit) { return random.Range(0, static_cast<int>(limit)); }

  Bytes Field() {
    using Float = std::numeric_limits<float>;
    constexpr float kFloats[] = {
        Float::quiet_NaN(), Float::infinity(), Float::max(), Float::lowest(), 1e-30f, -1, 1e9f};
    if (OneIn(3)) return {static_cast<uint8_t>(Below(OneIn(2) ? 40 : 256))};
    if (OneIn(6)) {
      const auto image = std::bit_cast<std::array<uint8_t, sizeof(float)>>(Pick(kFloats));
      return {image.begin(), image.end()};
    }
    // The ends of the range in big-endian order: 0, -1, the largest and the smallest.
    constexpr std::pair<uint8_t, uint8_t> kEdges[] = {{0, 0}, {0xFF, 0xFF}, {0x7F, 0xFF}, {0x80, 0}};
    const auto [first, rest] = Pick(kEdges);
    Bytes field(size_t{1} << Below(4), rest);
    field.front() = first;
    return field;
  }

  engine::Random& random;
};

}  // namespace support
