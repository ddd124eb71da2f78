/*
 * Turns configured entries into full addresses through small tables of short forms. Both
 * generators build their table from the current settings and share one lookup, where the first
 * matching form wins and an entry without a match stays as it is. Pairing runs both generators and
 * drops a pair when either half is empty.
 */
#include "online/ads/AppUrl.h"

#include "framework/locale/TextMarkup.h"
#include "platform/Platform.h"

namespace Qb::Kivo::AppUrl {
namespace {

struct ShortForm {
  std::string_view start;
  const std::string& address;
  std::string_view ending = "";

  // A form with a colon is replaced by its address; any other is part of what follows the address.
  std::string Expand(std::string_view url) const {
    // Without this an unset address would still yield ".png", which would count as a usable image.
    if (address.empty()) return "";
    const std::string text(url);
    // "qbm:cat" becomes the address, "cat" and ".png", while "id12" keeps its "id" after the
    // address.
    return (start.ends_with(':') ? ReplaceAll(text, start, address) : address + text).append(ending);
  }
};

std::string Expand(std::string_view url, std::initializer_list<ShortForm> forms) {
  if (url.starts_with('-')) return "";
  for (const ShortForm& form : forms) {
    if (url.starts_with(form.start)) return form.Expand(url);
  }
  return std::string(url);
}

}  // namespace

std::string GenerateImageUrl(std::string_view url) {
  const auto& pages = platform::Platform::Get().GetSettings().pages;
  return Expand(url, {{"qbm:", pages.promotionIcons, ".png"}, {"zq:", pages.siblingIcons, ".png"}});
}

std::string GenerateLinkUrl(std::string_view url) {
  const auto& pages = platform::Platform::Get().GetSettings().pages;
  return Expand(url, {{"id", pages.iosStore},
                      {"qb:", pages.makerStore},
                      {"jp.co", pages.androidStore},
                      {"ytc:", pages.videoChannel},
                      {"ytv:", pages.videoWatch}});
}

std::vector<ImageAndLink> UsablePairs(std::span<const std::string> images, std::span<const std::string> links) {
  std::vector<ImageAndLink> pairs;
  for (size_t i = 0; i < std::min(images.size(), links.size()); ++i) {
    ImageAndLink pair{GenerateImageUrl(images[i]), GenerateLinkUrl(links[i])};
    // A dropped pair moves the later ones forward, so a position here need not match the one in
    // the lists.
    if (!pair.image.empty() && !pair.link.empty()) pairs.push_back(std::move(pair));
  }
  return pairs;
}

}  // namespace Qb::Kivo::AppUrl
