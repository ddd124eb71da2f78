// What the game needs of a source of rewarded ads. Every callback comes on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Qb::Kivo {

struct Reward {
  std::string type;
  double amount = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  // Showing ends in onFailedToShow, or in onOpened and later onClosed. The reward, if earned, comes between those two.
  std::function<void()> onOpened;
  std::function<void(const std::string& message)> onFailedToShow;
  std::function<void()> onClosed;

  virtual bool CanShow() const = 0;
  virtual void Show(std::function<void(const Reward&)> onReward) = 0;
};

class RewardedAdSource {
 public:
  // Without an ad the message says why.
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& message)>;

  virtual ~RewardedAdSource() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void Load(const std::string& adUnitId, LoadCallback done) = 0;
};

}  // namespace Qb::Kivo
