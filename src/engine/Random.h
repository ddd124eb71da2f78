// The one source of chance. Its sequence and its mapping to ranges never change,
// because invitations replay stage effects from a stored seed. Copy a generator
// to save its state and assign the copy back to restore it.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  // The generator that game logic draws from. The engine seeds it at start.
  static Random& Global();

  explicit Random(int64_t seed = 0) { Seed(seed); }
  void Seed(int64_t seed);

  uint32_t Next();
  // From `min` up to but not including `max`; `min` when they are equal. With max < min it counts down from `min`.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // From 0 up to but not including 1.
  float Value();

  bool operator==(const Random&) const = default;

 private:
  uint64_t state = 0;
};

}  // namespace engine
