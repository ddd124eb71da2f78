// The secrets of the link cipher and of the Twitter account. They come from the
// settings, and are never to be logged or shown.
#pragma once

#include <string>

namespace Qb::Kivo::LocalApplication {

class SecretConst {
 public:
  // Empty unless the player has set them.
  static std::string OauthConsumerKey();
  static std::string OauthConsumerSecret();
  static std::string OauthAccessToken();
  static std::string OauthAccessTokenSecret();

  // Base64 of 16 bytes each.
  static std::string InitialAesIV();
  static std::string InitialAesKey();
};

}  // namespace Qb::Kivo::LocalApplication
