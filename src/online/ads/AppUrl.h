// Expands the short address forms of the remote configuration's lists. An entry that is empty, that is switched off
// by a leading '-', or whose form stands for an empty setting expands to nothing.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace Qb::Kivo::AppUrl {

std::string GenerateImageUrl(std::string_view url);
std::string GenerateLinkUrl(std::string_view url);

struct ImageAndLink {
  std::string image, link;
};

// Pairs two lists by position, expands both and keeps the pairs that have both.
std::vector<ImageAndLink> UsablePairs(std::span<const std::string> images, std::span<const std::string> links);

}  // namespace Qb::Kivo::AppUrl
