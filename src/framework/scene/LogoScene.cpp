/*
 * Runs two routines side by side, one polling the asset bundles and one showing the logos, and
 * loads the title once both have cleared their bit in waitFlags. After the first, each logo is
 * swapped in behind the cover that hid the one before.
 */
#include "framework/scene/LogoScene.h"

#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/assets/Add_PortingDev_Asset.h"
#include "framework/locale/LocaleManager.h"

namespace Qb::Kivo {
namespace {

constexpr double kFadeSeconds = 0.3;
constexpr double kHoldSeconds = 0.8;

}  // namespace

const LogoScene::LogoPair& LogoScene::LogoList::Pair() const {
  const int language = LocaleManager::Instance()->GetGameLanguageInt();
  // A language out of range or without a logo gets the whole default pair, so logo and trademark
  // text always come from the same pair.
  const bool hasOwn = language >= 0 && language < std::ssize(languagePair) && languagePair[language].Logo();
  return hasOwn ? languagePair[language] : defaultPair;
}

Routine LogoScene::WaitLoad() {
  // Both bits are set before either routine starts, so one that finishes early cannot have its bit
  // set again.
  waitFlags = kWaitingForBundles | kWaitingForLogos;
  StartRoutine(WaitForBundles());
  StartRoutine(ShowLogos());
  while (waitFlags != 0) co_await NextFrame();
  co_await LoadSceneAsync(eUserSceneKind::Title);
}

Routine LogoScene::WaitForBundles() {
  const Add_PortingDev_Asset& loader = *Add_PortingDev_Asset::Instance();
  while (!loader.IsAllAssetBundleLoaded()) {
    // Leaving after a failure keeps the bundle bit set, so WaitLoad never goes on to the title.
    if (!loader.UnreadableBundle().empty()) {
      Engine::Get().Fail("cannot read the bundle " + loader.UnreadableBundle());
      co_return;
    }
    co_await NextFrame();
  }
  waitFlags &= ~kWaitingForBundles;
}

Routine LogoScene::ShowLogos() {
  for (const LogoList& entry : logos) co_await ShowLogo(entry.Pair());
  waitFlags &= ~kWaitingForLogos;
}

Routine LogoScene::ShowLogo(const LogoPair& pair) {
  logoImage->SetSprite(pair.Logo(), Fit::NativeSize);
  trademarkText->GetNode().SetActive(!pair.TrademarkStr().empty());
  trademarkText->SetText(pair.TrademarkStr());
  co_await FadeCover(0.f);
  co_await HoldUntilTap();  // a tap shortens the hold, never a fade
  co_await FadeCover(1.f);
}

Routine LogoScene::FadeCover(float end) {
  const float start = fadeImage->Alpha();
  if (NearlyEqual(start, end)) co_return;
  for (double time = 0; time < kFadeSeconds;) {
    fadeImage->SetAlpha(Lerp(start, end, static_cast<float>(time / kFadeSeconds)));
    time += Time::Delta();
    co_await NextFrame();
  }
  fadeImage->SetAlpha(end);
}

Routine LogoScene::HoldUntilTap() {
  // Forgets taps made before the hold, such as during the fade.
  click = false;
  for (double time = 0; !click && time < kHoldSeconds; time += Time::Delta()) co_await NextFrame();
}

}  // namespace Qb::Kivo
