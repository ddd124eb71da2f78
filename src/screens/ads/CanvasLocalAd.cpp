/*
 * Puts up the banner popup, fetching each picture by its address and keeping it for later calls.
 * ShowLocalAd stores the link and the callbacks and turns the popup on; Close turns it off and
 * reports success.
 */
#include "screens/ads/CanvasLocalAd.h"

#include "engine/Input.h"
#include "framework/loading/NativeActivityIndicatorManager.h"
#include "online/WebCall.h"
#include "platform/Platform.h"
#include "screens/controller/CanvasController.h"

namespace Qb::Kivo {

void CanvasLocalAd::ShowLocalAd(const std::string& textureUrl, std::string linkUrl, std::function<void()> onSuccess,
                                std::function<void(const std::string&)> onFailed) {
  link = std::move(linkUrl);
  success = std::move(onSuccess);
  failed = std::move(onFailed);
  GetNode().SetActive(true);
  CanvasController::Instance()->SetSuspendResumeSkip(true);

  download.Stop();
  if (const auto known = textures.find(textureUrl); known != textures.end()) return ShowBanner(known->second);
  download = StartRoutine(GetTextureRoutine(textureUrl));
}

// The address is taken by value because the coroutine runs on after the caller's string may be
// gone.
Routine CanvasLocalAd::GetTextureRoutine(std::string url) {
  NativeActivityIndicatorManager::Instance()->Show();
  adObject->SetActive(false);

  WebCall call({.url = url});
  co_await call.Wait();

  NativeActivityIndicatorManager::Instance()->Hide();
  if (const auto banner = call.Picture()) {
    // Only a picture that arrived is stored, so a failed address is requested again next time.
    ShowBanner(textures[url] = banner);
  } else if (failed) {
    failed("Network Error");
  }
}

void CanvasLocalAd::ShowBanner(std::shared_ptr<Texture> banner) {
  image->SetTexture(std::move(banner));
  adObject->SetActive(true);
}

void CanvasLocalAd::OnUpdate() {
  if (Input::Get().TakeBackKey()) Close();
}

void CanvasLocalAd::Close() {
  // While the download runs, its own Hide has not been reached yet.
  if (download.IsRunning()) NativeActivityIndicatorManager::Instance()->Hide();
  CanvasController::Instance()->SetSuspendResumeSkip(false);
  GetNode().SetActive(false);
  if (success) success();
}

void CanvasLocalAd::OpenLink() { platform::Platform::Get().OpenUrl(link); }

}  // namespace Qb::Kivo
