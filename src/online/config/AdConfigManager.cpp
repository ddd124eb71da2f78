/*
 * Starts the configuration service and runs time requests against it. A request that comes too
 * early is stored as a retry in its slot and asks the next update to start the service, unless
 * that is under way. The end of the start runs the stored retries. A readable date in an answer
 * then sets both the public time and the protected one.
 */
#include "online/config/AdConfigManager.h"

#include "framework/system/QbLib_System.h"
#include "platform/Clock.h"

namespace Qb::Kivo {

AdConfigManager& AdConfigManager::Ensure() {
  if (AdConfigManager* manager = Instance()) return *manager;
  return World::Current().FindByTag(kSingletonObjectTag)->Add<AdConfigManager>();
}

void AdConfigManager::OnCreate() {
  if (!CheckInstance()) return;
  // The field is static and would otherwise keep the value of an earlier instance.
  lastResponseDateTime = DateTime::FromUnixMillis(0);
  StartRoutine(InitializeRemoteConfigAsync());
}

void AdConfigManager::OnUpdate() {
  if (std::exchange(nextInitialize, false) && !initialized && !initializing)
    StartRoutine(InitializeRemoteConfigAsync());
}

Routine AdConfigManager::InitializeRemoteConfigAsync() {
  initializing = true;
  co_await RemoteConfigService::Get().Initialize();
  initialized = true;
  initializing = false;
  // The flag is already set, or the retry would queue itself again. The slot is emptied first
  // because the retry assigns to it while it runs.
  if (actionUpdateDateTime) std::exchange(actionUpdateDateTime, {})();
  if (actionUpdateIcon) std::exchange(actionUpdateIcon, {})();
}

bool AdConfigManager::ReadyOrQueue(std::function<void()>& slot, std::function<void()> retry) {
  slot = initialized ? nullptr : std::move(retry);
  nextInitialize |= !initialized;
  return initialized;
}

void AdConfigManager::UpdateDateTime(FetchCallback onFetchCompleted) {
  if (!ReadyOrQueue(actionUpdateDateTime, [this, onFetchCompleted] { UpdateDateTime(onFetchCompleted); })) return;
  config.Download([onFetchCompleted](const ConfigResponse& response) {
    SetResponseDateTime(response);
    if (onFetchCompleted) onFetchCompleted(response);
  });
}

void AdConfigManager::SetResponseDateTime(const ConfigResponse& response) {
  const auto header = response.headers.find("date");
  const auto utcMs = header == response.headers.end() ? std::nullopt : platform::ParseHttpDate(header->second);
  // A missing or unreadable date leaves the last one in place.
  if (!utcMs) return;
  lastResponseDateTime = DateTime::FromUnixMillis(QbLib_System::ConvertCurrentTimeMillisToTimezoneLocalTime(*utcMs));
  QbLib_System::SetProtectLastResponseDateTimeTicks(lastResponseDateTime.Ticks);
}

}  // namespace Qb::Kivo
