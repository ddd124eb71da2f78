// The game's own rewarded ad: a card that covers the screen for five seconds. Sitting it out earns the reward;
// its button and the back key leave early without.
#pragma once

#include "online/ads/RewardedAd.h"

namespace Qb::Kivo {

class AdCardSource : public RewardedAdSource {
 public:
  static constexpr double kSeconds = 5;

  void Initialize(std::function<void()> done) override;
  void Load(const std::string& adUnitId, LoadCallback done) override;
};

}  // namespace Qb::Kivo
