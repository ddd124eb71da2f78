// The balance of the café's band as a player hears it: a random five in every song, against the base alone.
#include <gmock/gmock.h>

#include "support/BandTakes.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class MixTest : public support::CafeTest, public testing::WithParamInterface<int> {};

TEST_P(MixTest, EachBirdSitsUnderTheBaseAndFiveTogetherLittleOverIt) {
  std::mt19937 dice(GetParam());
  const std::vector<int> birds = fixture::DrawBand(dice);
  fixture::WriteBand(GetParam(), birds);
  EnterCafe();
  fixture::WaitForBand(*player);
  const auto take = [&](const fixture::Take& take) { return fixture::RecordTake(*player, take, folder / "take.wav"); };

  const double base = take(fixture::Take::Base()).Loudness();
  EXPECT_LE(take(fixture::Take::Band()).Loudness() - base, 3);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    EXPECT_THAT(take(fixture::Take::Bird(seat)).Loudness() - base, AllOf(Ge(-7), Le(-3))) << "bird " << birds[seat];
  }
  EXPECT_LT(take(fixture::Take::Everything()).Peak(), 1);
}

INSTANTIATE_TEST_SUITE_P(Songs, MixTest, testing::Range(0, kMusicCount));

}  // namespace
}  // namespace Qb::Kivo
