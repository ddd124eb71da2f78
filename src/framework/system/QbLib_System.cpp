// The system object's life, and the links that reach it.
#include "framework/system/QbLib_System.h"

#include "framework/util/Text.h"
#include "platform/Platform.h"

namespace Qb::Kivo {

void QbLib_System::OnCreate() {
  if (CheckInstance()) Initialize();
}

void QbLib_System::OnDestroy() {
  // The state is class-wide, so a surplus object that goes away must not wipe what the real
  // instance still uses.
  if (const QbLib_System* owner = Instance(); owner && owner != this) return;
  deepLinkAction = nullptr;
  ClearDeepLinkURL();
  ClearProtectData();
  m_isSuspended = false;
  protectErrorPopupFlag = false;
  timeWatchLastTime = {};
}

void QbLib_System::Initialize() {
  // The load has to come first: the update compares with the stored times and then saves, which
  // would overwrite the record.
  SaveLoadProtectSupportTime(false);
  UpdateProtectSupportTime();
  InitDeepLink();
}

void QbLib_System::OnPause(bool paused) {
  // Only a pause that really happened leads to a resume.
  const bool wasSuspended = std::exchange(m_isSuspended, paused);
  if (paused) {
    OnSuspend();
  } else if (wasSuspended) {
    OnResume();
  }
}

void QbLib_System::InitDeepLink() {
  ClearDeepLinkURL();
  if (const std::string& link = platform::Platform::Get().LaunchLink(); !link.empty()) OnDeepLinkActivated(link);
}

void QbLib_System::OnDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole link is kept;
  // "a/b/XY12" gives "XY12".
  if (!Util::IsNullOrWhiteSpace(url)) deeplinkData = url.substr(url.rfind('/') + 1);
  if (const auto action = deepLinkAction) action();  // a copy, since the action may replace itself
}

void QbLib_System::ClearDeepLinkURL() {
  deeplinkURL.clear();
  deeplinkData.clear();
}

}  // namespace Qb::Kivo
