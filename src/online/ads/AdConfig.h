// Reads the remote configuration's address lists and draws which ad the crow shows: first its kind by the three
// weights, then for a house ad one picture with its link.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "online/config/MyRemoteConfig.h"

namespace Qb::Kivo {

// The rewarded card, a house ad for a game, a house ad for goods.
enum class AdType { admob = 0, qbGame = 1, qbGoods = 2 };

class AdConfig {
 public:
  using List = std::vector<std::string>;

  char separator = ',';

  // Unexpanded, with empty entries kept.
  List GetUrlList(RConfigName name) const;
  List GetAndroidListIconUrl() const { return GetUrlList(RConfigName::iconAndroidUrls); }
  List GetIosListIconUrl() const { return GetUrlList(RConfigName::iconIosUrls); }
  List GetAndroidListOpenUrl() const { return GetUrlList(RConfigName::openAndroidUrls); }
  List GetIosListOpenUrl() const { return GetUrlList(RConfigName::openIosUrls); }

  // Empty outside the list.
  std::string GetListIconUrl1(int index) const { return Entry(GetAndroidListIconUrl(), index); }
  std::string GetListIconUrl2(int index) const { return Entry(GetIosListIconUrl(), index); }
  std::string GetListOpenUrl1(int index) const { return Entry(GetAndroidListOpenUrl(), index); }
  std::string GetListOpenUrl2(int index) const { return Entry(GetIosListOpenUrl(), index); }

  // With no weights at all the kind is qbGoods.
  AdType LotteryAdType() const;
  // False, with both addresses empty, when there is no house ad to choose from.
  bool LotteryAd(AdType adType, std::string& textureUrl, std::string& linkUrl) const;
  static bool LotteryAd(const List& textures, const List& links, std::string& textureUrl, std::string& linkUrl);

 private:
  static std::string Entry(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : "";
  }
};

}  // namespace Qb::Kivo
