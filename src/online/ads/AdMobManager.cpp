/*
 * Takes an ad from request to close. A load answer hands the ad to the controller, which hooks up
 * its events and shows it immediately; those events then drive the sound and the caller's actions.
 * One ad is handled at a time, and dropping it after a failed show or a close makes room for the
 * next request.
 */
#include "online/ads/AdMobManager.h"

#include <fmt/format.h>

#include "framework/audio/AudioManager.h"
#include "framework/system/Debug.h"
#include "online/Call.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

using Controller = AdMobManager::RewardedAdController;

}  // namespace

void AdMobManager::OnCreate() {
  // A manager that is not the accepted instance starts no source and keeps its controller null.
  if (!CheckInstance()) return;
  source->Initialize(Guard([this] {
    rewardedAdKarasu = std::make_unique<Controller>(*source, platform::Platform::Get().GetSettings().ads.rewardedUnit);
  }));
}

void Controller::RequestAd() {
  if (!rewardedAd && !loading) CreateAd();
}

void Controller::CreateAd() {
  loading = true;
  source.Load(adUnitId, Guard([this](std::shared_ptr<RewardedAd> ad, const std::string& message) {
                // Cleared before any handler runs, so actionLoadError may request again at once.
                loading = false;
                if (!ad) return HandleRewardedAdFailedToLoad(message);
                // The events must be connected before the ad is shown, since Show may report the
                // opening before it returns.
                Hold(ad);
                HandleRewardedAdLoaded();
              }));
}

void Controller::Hold(std::shared_ptr<RewardedAd> ad) {
  rewardedAd = std::move(ad);
  rewardedAd->onOpened = Guard([this] { HandleRewardedAdOpening(); });
  rewardedAd->onFailedToShow = Guard([this](const std::string& message) { HandleRewardedAdFailedToShow(message); });
  rewardedAd->onClosed = Guard([this] { HandleRewardedAdClosed(); });
}

void Controller::HandleRewardedAdLoaded() {
  Debug::Log("HandleRewardedAdLoaded event received");
  if (rewardedAd->CanShow()) {
    rewardedAd->Show(Guard([this](const Reward& reward) { HandleUserEarnedReward(reward); }));
  } else {
    HandleRewardedAdFailedToShow("The ad cannot be shown.");
  }
  Call(actionLoaded);
}

void Controller::HandleRewardedAdFailedToLoad(const std::string& message) { Call(actionLoadError, message); }

void Controller::HandleRewardedAdOpening() {
  Debug::Log("HandleRewardedAdOpening event received");
  AudioManager& audio = *AudioManager::Instance();
  // Remembered before muting, for HandleRewardedAdClosed to restore.
  prevAudioMasterVolume = audio.mixerMasterVolume();
  audio.mixerMasterVolume(0);
  Call(actionOpening);
}

void Controller::HandleUserEarnedReward(const Reward& reward) {
  Debug::Log(fmt::format("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type));
  Call(actionEarnedReward);
}

void Controller::HandleRewardedAdFailedToShow(const std::string& message) {
  Debug::Log("HandleRewardedAdFailedToShow event received with message: " + message);
  Call(actionShowError, message);
  // Dropped only after the action, so a RequestAd made inside actionShowError still finds an ad
  // held and does nothing.
  rewardedAd.reset();
}

void Controller::HandleRewardedAdClosed() {
  Debug::Log("HandleRewardedAdClosed event received");
  AudioManager::Instance()->mixerMasterVolume(prevAudioMasterVolume);
  Call(actionClosed);
  // As with a failed show, a new request is possible only once actionClosed has returned.
  rewardedAd.reset();
}

}  // namespace Qb::Kivo
