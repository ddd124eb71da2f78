/*
 * Generates repeatable numbers from a 64-bit state that each Next advances by one step. Value
 * takes one Next, as does Range unless its bounds are equal, so adding or dropping a call shifts
 * all later results.
 */
#include "engine/Random.h"

#include <bit>
#include <cstdlib>

// PCG-XSH-RR with 64 bits of state.
namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005u;
constexpr uint64_t kIncrement = 1442695040888963407u;

}  // namespace

Random& Random::Global() {
  static Random generator;
  return generator;
}

void Random::Seed(int64_t seed) {
  state = static_cast<uint64_t>(seed) + kIncrement;
  Next();
}

uint32_t Random::Next() {
  const uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  const auto span = static_cast<uint64_t>(std::abs(int64_t{max} - min));
  // Scales by the high half of the product: a draw of 2^31 with a span of 10 gives 5.
  const auto offset = static_cast<int64_t>((Next() * span) >> 32);
  return static_cast<int>(min < max ? min + offset : min - offset);
}

float Random::Value() {
  constexpr int kFloatBits = 24;
  // 24 bits fit a float exactly, so the result cannot round up to 1.
  return static_cast<float>(Next() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace engine
