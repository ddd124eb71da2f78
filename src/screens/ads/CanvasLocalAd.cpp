#include "screens/ads/CanvasLocalAd.h"

#include "framework/loading/NativeActivityIndicatorManager.h"
#include "platform/Platform.h"
#include "screens/controller/CanvasController.h"

namespace Qb::Kivo {

using platform::Platform;

void CanvasLocalAd::ShowLocalAd(const std::string& textureUrl, std::string linkUrl, std::function<void()> onSuccess,
                                std::function<void(const std::string&)> onFailed) {
  link = std::move(linkUrl);
  success = std::move(onSuccess);
  failed = std::move(onFailed);
  GetNode().SetActive(true);
  CanvasController::Instance()->SetSuspendResumeSkip(true);

  CancelDownload();
  if (const auto known = textures.find(textureUrl); known != textures.end()) return ShowBanner(known->second);
  download = StartRoutine(GetTextureRoutine(textureUrl));
}

Routine CanvasLocalAd::GetTextureRoutine(std::string url) {
  NativeActivityIndicatorManager::Instance()->Show();
  adObject->SetActive(false);

  // The request is cancelled whenever this routine is cut short.
  std::shared_ptr<Texture> banner;
  request = Platform::Get().GetHttp().Send({.url = url}, [this, &banner](const platform::HttpResponse& response) {
    request = 0;
    if (response.Ok()) banner = Texture::FromPng({response.body.begin(), response.body.end()});
  });
  while (request != 0) co_await NextFrame();

  NativeActivityIndicatorManager::Instance()->Hide();
  if (banner) {
    ShowBanner(textures[url] = banner);
  } else if (failed) {
    failed("Network Error");
  }
}

void CanvasLocalAd::ShowBanner(std::shared_ptr<Texture> banner) {
  image->SetTexture(std::move(banner));
  adObject->SetActive(true);
}

void CanvasLocalAd::CancelDownload() {
  download.Stop();
  if (request != 0) Platform::Get().GetHttp().Cancel(std::exchange(request, 0));
}

void CanvasLocalAd::Close() {
  if (download.IsRunning()) NativeActivityIndicatorManager::Instance()->Hide();
  CanvasController::Instance()->SetSuspendResumeSkip(false);
  GetNode().SetActive(false);
  if (success) success();
}

void CanvasLocalAd::OpenLink() { Platform::Get().OpenUrl(link); }

}  // namespace Qb::Kivo
