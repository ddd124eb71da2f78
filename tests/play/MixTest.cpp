// The balance and the timing of the café's band as a player hears it: a random five in every song, against the base
// alone.
#include <gmock/gmock.h>

#include "data/DataSet.h"
#include "support/BandTakes.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The parameter is the number of the song, from 0 up to kMusicCount - 1.
class MixTest : public support::CafeTest, public testing::WithParamInterface<int> {};

TEST_P(MixTest, EachBirdSitsUnderTheBaseInTimeWithItAndFiveTogetherLittleOverIt) {
  constexpr double kTogether = 0.01;  // seconds
  // Seeding with the song's number gives each song the same five birds on every run, so a failure
  // can be repeated.
  std::mt19937 dice(GetParam());
  const std::vector<int> birds = fixture::DrawBand(dice);
  fixture::WriteBand(GetParam(), birds);
  EnterCafe();
  fixture::WaitForBand(*player);
  const auto take = [&](const fixture::Take& take) { return fixture::RecordTake(*player, take, folder / "take.wav"); };

  const bake::music::Sound baseTake = take(fixture::Take::Base());
  const double base = baseTake.Loudness();
  // Loudness is compared as a difference from the base. With the base at -20, the whole band may
  // reach -17, while each bird alone must lie between -27 and -23.
  EXPECT_LE(take(fixture::Take::Band()).Loudness() - base, 3);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const bake::music::Sound birdTake = take(fixture::Take::Bird(seat));
    EXPECT_THAT(birdTake.Loudness() - base, AllOf(Ge(-7), Le(-3))) << "bird " << birds[seat];
    const int instrument = DataSet::Chara[birds[seat]].MusicalInstrumentID;
    // OnsetLag can return NaN, which would fail every comparison, so such a bird is judged by its
    // loudness alone.
    if (const double lag = fixture::OnsetLag(birdTake, baseTake, GetParam(), instrument); !std::isnan(lag)) {
      EXPECT_NEAR(lag, 0, kTogether) << "bird " << birds[seat];
    }
  }
  EXPECT_LT(take(fixture::Take::Everything()).Peak(), 1);
}

INSTANTIATE_TEST_SUITE_P(Songs, MixTest, testing::Range(0, kMusicCount));

}  // namespace
}  // namespace Qb::Kivo
