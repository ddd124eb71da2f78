/*
 * Plays the café's live music on the stage and checks that birds, goods and effects keep to it.
 * The base track is the clock: cues are read off its playback time while frames are stepped.
 */
#include <gmock/gmock.h>

#include "game/music/CafeMusicPlayer.h"
#include "support/StageTest.h"

namespace Qb::Kivo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Song 0, with bird 0 on the first seat.
class CafeConcertTest : public support::StageTest {
 protected:
  static CafeMusicPlayer& Music() { return *CafeMusicPlayer::Instance(); }
  static double TrackTime() { return Music().audioSourceBGM->PlaybackTime(); }

  // Calls `watch` after every frame until the song starts over.
  void PlayThrough(const std::function<void()>& watch) {
    // The song has started over when its time falls below that of the frame before. `watch` still
    // runs for that frame.
    for (double before = 0; TrackTime() >= before; watch()) {
      before = TrackTime();
      Step();
      ASSERT_TRUE(Music().audioSourceBGM->IsPlaying());
    }
  }
};

TEST_F(CafeConcertTest, PartsStartWithTheBaseAndBirdsAndGoodsFollowItsCues) {
  constexpr double kFrame = 0.02;
  const auto cafe = FullCafe(0);
  cafe->isPlaying = true;
  for (auto& goods : cafe->goodsList) goods.ID = -1;
  cafe->goodsList[kFirstSeat].ID = 13;
  Build(cafe);
  EXPECT_NEAR(Music().audioSourceBGM->TimeUntilStart(), 1, 3 * kFrame);

  const Qb_XmlAnim_Ctrl& bird = *Cafe().scQbXmlCtrlCharacterObjectList[kFirstSeat];
  const AudioSource& goods = *Music().audioSourceSEList[0];
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<double> moves, rings;
    int action = 0;
    bool waited = false;
    PlayThrough([&] {
      // std::exchange gives the action of the frame before, so a move is noted only when the
      // number changes.
      if (std::exchange(action, bird.GetActionNumber()) != bird.GetActionNumber()) moves.push_back(TrackTime());
      const double wait = goods.TimeUntilStart();
      // A ring is scheduled ahead, so track time plus remaining wait gives its exact moment, such
      // as 7.42 + 0.013 = 7.433, although frames are 0.02 apart.
      if (!std::exchange(waited, wait > 0) && wait > 0) rings.push_back(TrackTime() + wait);
    });
    // Only the first two moves are compared.
    moves.resize(2);
    EXPECT_THAT(moves, ElementsAre(DoubleNear(2.123, kFrame), DoubleNear(4.243, kFrame)));
    EXPECT_THAT(rings, ElementsAre(DoubleNear(7.433, 0.001), DoubleNear(24.424, 0.001), DoubleNear(32.92, 0.001)));
    for (const AudioSource* part : Music().audioSourceBGMList) EXPECT_EQ(part->PlaybackTime(), TrackTime());
  }
}

TEST_F(CafeConcertTest, FocusOnASeatLowersTheOthers) {
  Build(FullCafe(0));
  Music().selectKivo = kFirstSeat;
  Wait(1.5);
  EXPECT_FLOAT_EQ(Music().audioSourceBGMList[0]->Volume(), 1);
  // The parts of other seats and the base sink to 0.4, while the chosen seat keeps its full
  // volume.
  EXPECT_NEAR(Music().audioSourceBGMList[1]->Volume(), 0.4f, 0.001f);
  EXPECT_NEAR(Music().audioSourceBGM->Volume(), 0.4f, 0.001f);
}

TEST_F(CafeConcertTest, BurstsVisitTheSamePointsOnEveryReplay) {
  const auto cafe = FullCafe(31);
  cafe->effectRandSeed = 77;
  cafe->effectList = {{.ID = 4}};
  std::vector<Vec2> visits[2];
  for (auto& points : visits) {
    // Building again from the same café and seed must repeat the path.
    Build(cafe);
    const Node& effect = Cafe().trRootEffectTop->At("Live/effect (0)");
    ASSERT_TRUE(StepUntil(
        [&] {
          // Adds a point only when the effect has moved, so the number of frames spent there does
          // not matter.
          if (points.empty() || points.back() != Vec2(effect.WorldPosition())) points.push_back(effect.WorldPosition());
          return TrackTime() > 18;
        },
        20));
  }
  EXPECT_EQ(visits[0].front(), Vec2(6.34f, 7.94f));
  EXPECT_GT(visits[0].size(), 3u);
  EXPECT_EQ(visits[1], visits[0]);
}

}  // namespace
}  // namespace Qb::Kivo
