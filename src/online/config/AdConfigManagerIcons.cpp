// The promotion icons of the menu.
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "framework/assets/AALoadSupport.h"
#include "online/WebCall.h"
#include "online/ads/AppUrl.h"
#include "online/config/AdConfigManager.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

using platform::Platform;

// Empty when the address does not end in a plain file name.
std::filesystem::path CacheFile(std::string_view url) {
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is the name.
  const std::string_view name = url.substr(url.rfind('/') + 1);
  return platform::IsPlainFileName(name) ? Platform::Get().GetFolders().cache / name : "";
}

void ShowButton(Button& button, bool shown) {
  button.SetEnabled(shown);
  if (Graphic* image = button.Target()) image->SetEnabled(shown);
  button.GetNode().SetActive(shown);
}

// The handle and the address are taken by value because the routine goes on after its caller has
// returned. The cached copy is tried first, and one that gives no picture is replaced by a
// download.
Routine SetImageFromUrlToEnum(Handle<Button> button, std::string url, bool enableCache) {
  const std::filesystem::path cache = enableCache ? CacheFile(url) : "";
  std::shared_ptr<Texture> texture = cache.empty() ? nullptr : DecodePicture(platform::ReadFile(cache).bytes);
  if (!texture) {
    platform::HttpRequest request{.url = std::move(url)};
    const WebCall download(std::move(request));
    co_await download.Wait();
    texture = download.Picture();
    // Without a copy the icon is only downloaded again.
    if (texture && !cache.empty())
      static_cast<void>(platform::WriteFile(cache, platform::AsBytes(download.Response().body)));
  }
  // The button may have gone during the download, so it is checked only now. Without a picture, or
  // an image to hold it, nothing is shown and a button hidden by a refill stays hidden.
  auto* image = button ? dynamic_cast<Image*>(button->Target()) : nullptr;
  if (!texture || !image) co_return;
  image->SetSprite(AALoadSupport::CreateSprite(texture));
  image->SetColor(kWhite);
  ShowButton(*button, true);
}

}  // namespace

void AdConfigManager::SetButtonIcon(std::span<Button* const> buttons) {
  buttonArray.emplace(buttons.begin(), buttons.end());
}

void AdConfigManager::UpdateIcon() {
  if (!ReadyOrQueue(actionUpdateIcon, [this] { UpdateIcon(); })) return;
  const int day = DateTime::FromUnixMillis(Platform::Get().GetClock().NowMs()).Fields().day;
  // The day is noted before the answer comes, so further calls that day do nothing, even after a
  // failed fetch. The starting value -100 equals no day.
  if (std::exchange(lastGetDay, day) == day) return;
  config.Download(Guard([this](const ConfigResponse& response) {
    UpdateAllButtonIcon();
    SetResponseDateTime(response);
  }));
}

void AdConfigManager::UpdateAllButtonIcon() {
  if (!buttonArray) return;
  for (Button* button : *buttonArray) {
    if (button) ShowButton(*button, false);
  }
  adLinks.clear();
  for (const auto& [icon, link] :
       AppUrl::UsablePairs(adConfig.GetAndroidListIconUrl(), adConfig.GetAndroidListOpenUrl())) {
    // The number of links so far is the index of the next button, which keeps ClickButton's index
    // in step. With three buttons and two pairs, buttons 0 and 1 get icons and button 2 stays
    // hidden.
    if (adLinks.size() == buttonArray->size()) break;
    StartRoutine(SetImageFromUrlToEnum(buttonArray->at(adLinks.size()), icon, true));
    adLinks.push_back(link);
  }
}

void AdConfigManager::UpdateButtonIcon(Button& button, int index) {
  // Only the graphic is hidden here, and it stays so when the icon's address is empty. The links
  // are not touched.
  if (Graphic* image = button.Target()) image->SetEnabled(false);
  const std::string icon = AppUrl::GenerateImageUrl(adConfig.GetListIconUrl1(index));
  if (!icon.empty()) StartRoutine(SetImageFromUrlToEnum(&button, icon, true));
}

void AdConfigManager::ClickButton(int index) const {
  if (index >= 0 && index < std::ssize(adLinks)) Platform::Get().OpenUrl(adLinks[index]);
}

}  // namespace Qb::Kivo
