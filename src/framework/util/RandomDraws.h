// Draws that can be repeated from a seed, and random texts.
#pragma once

#include <string>
#include <string_view>

namespace Qb::Kivo::Util {

// The `_loopNum`th draw from [min, max) after seeding; 0 when there is no draw. The game's own sequence is left alone.
int GetRandomRange(int _randomSeed, int _loopNum, int min, int max);

// `chars` holds ASCII characters.
std::string GenerateRandomString(int length, std::string_view chars);

}  // namespace Qb::Kivo::Util
