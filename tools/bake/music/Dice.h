// The baker's chance. It is seeded by a name and uses no library distribution, so every machine bakes the same sound.
#pragma once

#include <random>
#include <string_view>

namespace bake::music {

class Dice {
 public:
  explicit Dice(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    generator.seed(seed);
  }

  double Between(double low, double high) {
    return low + (high - low) * static_cast<double>(generator()) / static_cast<double>(std::mt19937::max());
  }
  double Around(double reach) { return Between(-reach, reach); }

 private:
  std::mt19937 generator;
};

}  // namespace bake::music
