// The crow's offer: a gift for watching a video or looking at one of our banners.
#include "framework/loading/NativeActivityIndicatorManager.h"
#include "online/ads/AdMobManager.h"
#include "online/config/AdConfigManager.h"
#include "screens/ads/CanvasLocalAd.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {

// Offers a gift for an advert and turns its outcome into flags. The dialog's callback asks the
// config for the kind of ad and starts AdMob or shows a banner, and both routes share one reward
// action and one failure action. These open no dialog themselves: MapTopMessageCheckProc later
// shows the error or the gift.
void CanvasMain::RewardPopup() {
  Dialog().SetMessageSelectMovie({}, [this] {
    AdConfigManager& config = AdConfigManager::Ensure();
    const AdType kind = config.LotteryAdType();
    if (kind == AdType::admob) return ShowAdmob();
    std::string imageUrl, linkUrl;
    if (!config.LotteryAd(kind, imageUrl, linkUrl)) return GetFailedAction()("Ad None");
    localAd->ShowLocalAd(imageUrl, linkUrl, GetRewardAction(), GetFailedAction());
  });
}

void CanvasMain::ShowAdmob() {
  // Stays on after this method returns. MapTopMessageCheckProc or the closing of the gift dialog
  // turns it off again.
  scCCon->SetSuspendResumeSkip(true);
  NativeActivityIndicatorManager::Instance()->Show();
  AdMobManager* ads = AdMobManager::Instance();
  // The indicator is already on screen here, and the failure action hides it again.
  if (!ads || !ads->rewardedAdKarasu) return GetFailedAction()("");

  auto& video = *ads->rewardedAdKarasu;
  video.actionLoaded = nullptr;
  video.actionOpening = Guard([] { NativeActivityIndicatorManager::Instance()->Hide(); });
  video.actionLoadError = video.actionShowError = GetFailedAction();
  // Raised on closing too, not just on a reward.
  video.actionClosed = Guard([this] { mapTopMessageCheckFlag = true; });
  video.actionEarnedReward = GetRewardAction();
  video.RequestAd();
}

CanvasMain::Action CanvasMain::GetRewardAction() {
  return Guard([this] {
    AutoSave().KarasuStartShiire();
    Saves().SavePrivate();
    mapTopMessageCheckFlag = true;
  });
}

std::function<void(const std::string&)> CanvasMain::GetFailedAction() {
  return Guard([this](const std::string& /*error*/) {
    NativeActivityIndicatorManager::Instance()->Hide();
    mapTopErrorMessageCheckFlag = true;
  });
}

}  // namespace Qb::Kivo
