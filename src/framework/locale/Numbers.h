// How the game writes the numbers that a player reads: digits grouped as the game's language writes them ("2,600"),
// and an amount of feathers in the words that the text table gives the effective language for that count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Qb::Kivo {

// "999,999", in the Latin digits that the fonts hold.
std::string GroupDigits(int64_t value);

// The text of `oneId` where the effective language counts `amount` as one, else that of `otherId`, with `number` (the
// amount as it is to be shown) in its 【数】.
std::string CountedText(int oneId, int otherId, int64_t amount, std::string_view number);

// "2,600 feathers", "1 Rainbow feather", "羽2,600". Type 0 is feathers, 1 rainbow feathers. `number` is the amount as
// it is to be shown, by default its grouped digits.
std::string PointsText(int pointType, int64_t amount, std::string_view number);
std::string PointsText(int pointType, int64_t amount);

}  // namespace Qb::Kivo
