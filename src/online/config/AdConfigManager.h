// The game's one access to the remote configuration. Each fetch brings the server's time, which anchors the trusted
// clock, and the values behind the ad lottery and the menu's promotion icons. Requests made before the service has
// started wait for it, one of each kind.
#pragma once

#include <functional>
#include <vector>

#include "framework/util/DateTime.h"
#include "online/ads/AdConfig.h"
#include "online/config/MyRemoteConfig.h"

namespace engine {
class Button;
}

namespace Qb::Kivo {

class AdConfigManager : public SingletonComponent<AdConfigManager> {
 public:
  // Adds the manager to the persistent node when there is none.
  static AdConfigManager& Ensure();

  // The last server date that was understood, in local time.
  static inline DateTime lastResponseDateTime = {DateTime::kUnixEpochMillis * DateTime::kTicksPerMilli};

  // Fetches, hands the server's date to the trusted clock and then calls back, on failure too. The callback outlives
  // scenes, so a screen passes it through Guard.
  void UpdateDateTime(FetchCallback onFetchCompleted = {});
  static void SetResponseDateTime(const ConfigResponse& response);

  AdType LotteryAdType() const { return adConfig.LotteryAdType(); }
  bool LotteryAd(AdType adType, std::string& textureUrl, std::string& linkUrl) const {
    return adConfig.LotteryAd(adType, textureUrl, linkUrl);
  }

  // The menu's promotion buttons. Each one's target graphic is the image that gets its icon.
  void SetButtonIcon(std::span<Button* const> buttons);
  // Refills the buttons, at most once a UTC day.
  void UpdateIcon();
  // Opens the link of that button.
  void ClickButton(int index) const;
  void UpdateButtonIcon(Button& button, int index);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  static constexpr int kNeverFetched = -100;

  Routine InitializeRemoteConfigAsync();
  // True when the service is ready. Otherwise `retry` takes the place of whatever waited in `slot`.
  bool ReadyOrQueue(std::function<void()>& slot, std::function<void()> retry);
  void UpdateAllButtonIcon();

  bool initialized = false;
  bool initializing = false;
  bool nextInitialize = false;
  std::function<void()> actionUpdateDateTime;
  std::function<void()> actionUpdateIcon;
  MyRemoteConfig config;
  AdConfig adConfig;

  int lastGetDay = kNeverFetched;  // of the month
  std::optional<std::vector<Handle<Button>>> buttonArray;
  std::vector<std::string> adLinks;  // by button
};

}  // namespace Qb::Kivo
