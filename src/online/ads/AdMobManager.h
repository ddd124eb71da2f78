// The crow's rewarded ad. The manager lives in the main scene and starts the ad source; its controller loads an ad,
// shows it at once with the game's sound muted, and reports to the café screen.
#pragma once

#include "framework/managers/SingletonComponent.h"
#include "online/ads/AdCard.h"

namespace Qb::Kivo {

class AdMobManager : public SingletonComponent<AdMobManager> {
 public:
  class RewardedAdController final : public Tracked {
   public:
    using ErrorAction = std::function<void(const std::string& message)>;

    RewardedAdController(RewardedAdSource& source, std::string adUnitId)
        : source(source), adUnitId(std::move(adUnitId)) {}

    // The caller's, set before each request. A request ends in a load error, in a show error, or in an opening and a
    // close with the reward between them if it was earned.
    std::function<void()> actionLoaded, actionOpening, actionClosed, actionEarnedReward;
    ErrorAction actionLoadError, actionShowError;

    // Does nothing while an ad is loading or held.
    void RequestAd();
    void Initialize(std::string unitId) { adUnitId = std::move(unitId); }

   private:
    void CreateAd();
    void Hold(std::shared_ptr<RewardedAd> ad);
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleUserEarnedReward(const Reward& reward);
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();

    RewardedAdSource& source;
    std::shared_ptr<RewardedAd> rewardedAd;
    std::string adUnitId;
    float prevAudioMasterVolume = 1;
    bool loading = false;
  };

  explicit AdMobManager(std::unique_ptr<RewardedAdSource> source = std::make_unique<AdCardSource>())
      : source(std::move(source)) {}

  // Null until the source has started.
  std::unique_ptr<RewardedAdController> rewardedAdKarasu;
  RewardedAdController* GetRewardedAdControllerKarasu() const { return rewardedAdKarasu.get(); }

  void OnCreate() override;

 private:
  std::unique_ptr<RewardedAdSource> source;
};

}  // namespace Qb::Kivo
