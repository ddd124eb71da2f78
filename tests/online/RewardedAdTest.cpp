/*
 * Drives a rewarded ad from request to close and appends a word to log for each callback, so one
 * string comparison checks which callbacks came, how often and in what order. Start adds the audio
 * and ad managers, steps once, and hooks the callbacks to the controller it then gets. The tests
 * go on by waiting, tapping or pressing back, and check that the volume returns to the 0.5 set in
 * Start.
 */
#include "engine/widgets/Inspect.h"
#include "framework/audio/AudioManager.h"
#include "online/ads/AdMobManager.h"
#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

// Its ads load but cannot be shown.
struct StaleSource : AdCardSource {
  struct Ad : RewardedAd {
    bool CanShow() const override { return false; }
    void Show(std::function<void(const Reward&)>) override { FAIL(); }
  };
  // Answers before Load returns, so the show error is logged without a step.
  void Load(const std::string&, LoadCallback done) override { done(std::make_shared<Ad>(), ""); }
};

class RewardedAdTest : public support::EngineTest {
 protected:
  void Start(std::unique_ptr<RewardedAdSource> source = std::make_unique<AdCardSource>()) {
    Node& managers = Top().AddChild("Managers");
    managers.tag = AudioManager::kAudioObjectTag;
    managers.Add<AudioManager>().mixerMasterVolume(0.5f);
    const AdMobManager& manager = managers.Add<AdMobManager>(std::move(source));
    // The controller does not exist until the first step, so Step must come before it is asked
    // for.
    EXPECT_FALSE(manager.rewardedAdKarasu);
    Step();
    ad = manager.GetRewardedAdControllerKarasu();
    ad->actionOpening = [this] { log += "open "; };
    ad->actionEarnedReward = [this] { log += "reward "; };
    ad->actionClosed = [this] { log += "close "; };
    ad->actionLoadError = [this](auto&) { log += "load-error "; };
    ad->actionShowError = [this](auto&) { log += "show-error "; };
  }

  static float Volume() { return AudioManager::Instance()->mixerMasterVolume(); }

  AdMobManager::RewardedAdController* ad = nullptr;
  std::string log;
};

TEST_F(RewardedAdTest, SittingOutTheCardPaysOnceWithTheGameMutedMeanwhile) {
  Start();
  ad->RequestAd();
  // Requests made while an ad is open are ignored: three calls log a single "open ".
  ad->RequestAd();
  Wait(4.9);
  ad->RequestAd();
  EXPECT_EQ(log, "open ");
  EXPECT_LT(Volume(), 0.001f);
  // The waits add up to 5.1, so the reward must fall between 4.9 and 5.1.
  Wait(0.2);
  EXPECT_EQ(log, "open reward close ");
  EXPECT_NEAR(Volume(), 0.5f, 1e-5f);
  EXPECT_TRUE(VisibleTexts().empty());
}

TEST_F(RewardedAdTest, LeavingEarlyPaysNothingAndTheBackKeyGoesNoFurther) {
  Start();
  ad->RequestAd();
  Wait(1);
  Tap(TappableNodes().at(0).position);
  ad->RequestAd();
  Wait(1);
  Back();
  // The ad has used up the key press, so the game behind it does not see it.
  EXPECT_FALSE(Input::Get().BackKey().down);
  Wait(6);
  EXPECT_EQ(log, "open close open close ");
  EXPECT_NEAR(Volume(), 0.5f, 1e-5f);
}

TEST_F(RewardedAdTest, AnAdThatCannotBeShownIsReportedAndDropped) {
  Start(std::make_unique<StaleSource>());
  ad->RequestAd();
  ad->RequestAd();
  EXPECT_EQ(log, "show-error show-error ");
  EXPECT_NEAR(Volume(), 0.5f, 1e-5f);
}

TEST_F(RewardedAdTest, AFailedLoadDoesNotBlockTheNextRequest) {
  Start();
  // The first request fails to load. Had it left the controller busy, the second would log
  // nothing.
  for (const char* unit : {"", "crow"}) {
    ad->Initialize(unit);
    ad->RequestAd();
    Step();
  }
  EXPECT_EQ(log, "load-error open ");
}

}  // namespace
}  // namespace Qb::Kivo
