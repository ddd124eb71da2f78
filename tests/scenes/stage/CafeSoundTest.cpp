// The café's music as it comes out of the mixer.
#include <gmock/gmock.h>

#include <numeric>
#include <ranges>

#include "game/music/CafeMusicPlayer.h"
#include "support/StageTest.h"

namespace Qb::Kivo {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Samples = std::span<const float>;

constexpr int kRate = Audio::kSampleRate;
constexpr int kTriangle = 13;  // a goods that rings

Samples Between(Samples mono, double from, double to) {
  return mono.subspan(std::lround(from * kRate), std::lround((to - from) * kRate));
}

float Peak(Samples samples) {
  return std::abs(std::ranges::max(samples, {}, [](float v) { return std::abs(v); }));
}

double MeanPower(Samples samples) {
  return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size();
}

float Decibels(Samples samples) { return ToDecibels(static_cast<float>(std::sqrt(MeanPower(samples)))); }

// The times at which a sound begins after at least half a second of silence.
std::vector<double> Onsets(Samples mono) {
  constexpr float kAudible = 0.001f;
  std::vector<double> onsets;
  for (int i = 0, lastHeard = -kRate; i < std::ssize(mono); ++i) {
    if (std::abs(mono[i]) < kAudible) continue;
    if (i - std::exchange(lastHeard, i) > kRate / 2) onsets.push_back(static_cast<double>(i) / kRate);
  }
  return onsets;
}

// By how many samples the recording is behind the clip, judged by the clip's loudest moment.
int Lag(Samples recorded, const AudioClip& clip) {
  constexpr int kWindow = 2048, kLongestLag = 1000;
  std::vector<float> original(recorded.size() - kWindow - kLongestLag);
  clip.ReadSamples(0, original);
  const auto loudest = std::max_element(original.begin() + kLongestLag, original.end() - kWindow);
  const auto likeness = [&](int lag) {
    const Samples heard = recorded.subspan(loudest - original.begin() + lag, kWindow);
    return std::inner_product(heard.begin(), heard.end(), loudest, 0.0) / std::sqrt(MeanPower(heard));
  };
  return std::ranges::max(std::views::iota(-kLongestLag, kLongestLag), {}, likeness);
}

// Song 0, with birds 0 to 4 in concert and without their goods.
class CafeSoundTest : public support::StageTest {
 protected:
  void SetUp() override {
    OpenStage();
    cafe = FullCafe(0);
    cafe->isPlaying = true;
    CafeController::ClearGoodsFromCafeData(*cafe);
  }

  static CafeMusicPlayer& Music() { return *CafeMusicPlayer::Instance(); }
  static double LoopSeconds() { return Music().audioSourceBGM->Clip()->Seconds(); }

  static void Solo(const AudioSource* heard) {
    for (AudioSource* source : Music().GetNode().GetAllBelow<AudioSource>()) source->SetMute(source != heard);
  }

  std::vector<float> ListenLeft(double seconds) {
    const std::vector<float> stereo = Listen(seconds);
    std::vector<float> left(stereo.size() / Audio::kChannels);
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[i * Audio::kChannels];
    return left;
  }

  // Restarts the song and records one source, from the moment at which the song is to begin.
  std::vector<float> RecordAlone(const AudioSource* source, double seconds) {
    Solo(source);
    Music().RestartBGM(true);
    const std::vector<float> leadIn = ListenLeft(1);
    EXPECT_LT(Peak(Between(leadIn, 0.1, 1)), 1e-4f);
    return ListenLeft(seconds);
  }

  std::shared_ptr<CafeData> cafe;
};

TEST_F(CafeSoundTest, TheBaseAndThePartsStartOnOneSampleASecondAfterTheRestart) {
  constexpr double kSeconds = 20;          // every part has come in by then
  constexpr int kLookAhead = kRate / 500;  // of the mixer's limiter, at most
  Build(cafe);
  const int baseLag = Lag(RecordAlone(Music().audioSourceBGM, kSeconds), *Music().audioSourceBGM->Clip());
  EXPECT_THAT(baseLag, testing::AllOf(testing::Ge(0), testing::Le(kLookAhead)));
  for (const AudioSource* part : Music().audioSourceBGMList) {
    EXPECT_EQ(Lag(RecordAlone(part, kSeconds), *part->Clip()), baseLag) << part->Clip()->Name();
  }
}

TEST_F(CafeSoundTest, ABirdSoundsAndRestsAtItsCuesInEveryLoop) {
  Build(cafe);
  const std::vector<float> heard = RecordAlone(Music().audioSourceBGMList[0], LoopSeconds() + 7);
  for (const double loop : {0.0, LoopSeconds()}) {
    const Samples pass = Between(heard, loop, loop + 6);
    EXPECT_NEAR(Onsets(Between(pass, 1, 6)).at(0) + 1, 2.123, 0.02);
    EXPECT_GT(Decibels(Between(pass, 2.123, 4.243)), -40);
    EXPECT_LT(Decibels(Between(pass, 5.243, 6)), -60);  // its last note has a second to die away
  }
}

TEST_F(CafeSoundTest, GoodsRingOnThePhrasesAndNotWhileTheCafeIsRebuilt) {
  cafe->goodsList[kFirstSeat].ID = kTriangle;
  Build(cafe);
  const auto times = Onsets(RecordAlone(Music().audioSourceSEList[0], LoopSeconds() + 15));
  const auto at = [](double seconds) { return DoubleNear(seconds, 0.005); };
  EXPECT_THAT(times, ElementsAre(at(7.433), at(24.424), at(32.92), at(LoopSeconds() + 7.433)));

  Music().SetCafeMusicData(*cafe);
  EXPECT_THAT(Onsets(ListenLeft(0.5)), testing::IsEmpty());
}

TEST_F(CafeSoundTest, TheBirdInViewComesForwardWhenFocusedOrZoomedInOn) {
  Build(cafe);
  const AudioSource* bird = Music().audioSourceBGMList[0];
  const AudioSource* base = Music().audioSourceBGM;
  const Vec3 seat = bird->GetNode().WorldPosition();
  stage.moveCamera->SetEnabled(false);
  stage.camera->GetNode().SetWorldPosition({seat.x, seat.y + 1, stage.camera->GetNode().WorldPosition().z});
  const auto level = [&](const AudioSource* source) { return Decibels(RecordAlone(source, 5)); };
  const float birdLevel = level(bird), baseLevel = level(base);

  Music().selectKivo = kFirstSeat;
  Music().SetMainCameraZoomRate(2, 0.75f, 2);
  EXPECT_NEAR(level(bird), birdLevel, 0.1);
  EXPECT_NEAR(level(base), baseLevel + ToDecibels(0.4f), 0.1);
}

// The mixer's limiter would hide an overload, so this listens at half the level.
TEST_F(CafeSoundTest, AFullCafeWithReverbAndRingingGoodsIsLoudEnoughAndStaysUnderFullScale) {
  constexpr int kReverberantPlace = 2;
  cafe = FullCafe(kReverberantPlace);
  cafe->isPlaying = true;
  int seat = kFirstSeat;
  for (const int goods : {9, 10, 11, kTriangle, 15}) cafe->goodsList[seat++].ID = goods;
  Build(cafe);
  Music().fadeVolume = 0.5f;
  const std::vector<float> heard = Listen(LoopSeconds() + 1);
  EXPECT_LT(Peak(heard) * 2, 1);
  // The base is mastered at -23 LUFS, and the band with its goods adds a little to it.
  EXPECT_NEAR(Decibels(heard) - ToDecibels(0.5f), -22, 3);
}

}  // namespace
}  // namespace Qb::Kivo
