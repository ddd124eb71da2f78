/*
 * Turns configuration texts into lists and makes the two random draws for an ad. A kind without
 * house ads, or one with no usable pair, clears both addresses and reports false.
 */
#include "online/ads/AdConfig.h"

#include <ranges>

#include "online/ads/AppUrl.h"

namespace Qb::Kivo {

AdConfig::List AdConfig::GetUrlList(RConfigName name) const {
  const std::string text = RConfigNameExtensions::GetString(name);
  List list;
  // "a,,b" gives "a", "" and "b", so later entries keep their index. An empty text gives no
  // entries.
  for (const auto entry : std::views::split(text, separator)) list.emplace_back(entry.begin(), entry.end());
  return list;
}

AdType AdConfig::LotteryAdType() const {
  using RConfigNameExtensions::GetInt;
  // Wide, because the weights come from outside.
  const int64_t network = GetInt(RConfigName::admob);
  const int64_t game = GetInt(RConfigName::adQbGame);
  const int64_t total = network + game + GetInt(RConfigName::adQbGoods);
  const int roll =
      Random::Global().Range(0, static_cast<int>(std::clamp<int64_t>(total, 0, std::numeric_limits<int>::max())));
  // With weights 50, 30 and 20 the roll is 0 to 99: below 50 is admob, 50 to 79 qbGame, the rest
  // qbGoods.
  if (roll < network) return AdType::admob;
  return roll - network < game ? AdType::qbGame : AdType::qbGoods;
}

bool AdConfig::LotteryAd(AdType adType, std::string& textureUrl, std::string& linkUrl) const {
  using enum RConfigName;
  if (adType == AdType::qbGame)
    return LotteryAd(GetUrlList(gameImageUrls), GetUrlList(gameAndroidUrls), textureUrl, linkUrl);
  if (adType == AdType::qbGoods)
    return LotteryAd(GetUrlList(goodsImageUrls), GetUrlList(goodsLinkUrls), textureUrl, linkUrl);
  return LotteryAd({}, {}, textureUrl, linkUrl);
}

bool AdConfig::LotteryAd(const List& textures, const List& links, std::string& textureUrl, std::string& linkUrl) {
  // The draw is made among the usable pairs only, each with the same chance.
  const std::vector<AppUrl::ImageAndLink> ads = AppUrl::UsablePairs(textures, links);
  const AppUrl::ImageAndLink drawn =
      ads.empty() ? AppUrl::ImageAndLink{} : ads[Random::Global().Range(0, static_cast<int>(ads.size()))];
  textureUrl = drawn.image;
  linkUrl = drawn.link;
  return !ads.empty();
}

}  // namespace Qb::Kivo
