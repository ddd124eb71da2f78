/*
 * Numbers come from a generator made and seeded inside the call, so equal arguments repeat the
 * result, while random texts draw from the shared global generator and differ between calls.
 */
#include "framework/util/RandomDraws.h"

#include "engine/Random.h"

namespace Qb::Kivo::Util {

int GetRandomRange(int _randomSeed, int _loopNum, int min, int max) {
  engine::Random random(_randomSeed);
  int value = 0;
  for (int i = 0; i < _loopNum; ++i) value = random.Range(min, max);
  return value;
}

std::string GenerateRandomString(int length, std::string_view chars) {
  std::string text;
  for (int i = 0; i < length; ++i) text += chars.at(engine::Random::Global().Range(0, static_cast<int>(chars.size())));
  return text;
}

}  // namespace Qb::Kivo::Util
