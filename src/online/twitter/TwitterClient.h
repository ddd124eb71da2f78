// Speaks to the Twitter API at the address in the settings, signing every request. Its tokens live in memory only.
// Without consumer credentials it sends nothing and every step fails.
#pragma once

#include "framework/Prelude.h"
#include "online/twitter/OAuth.h"

namespace Qb::Kivo {

// The routines write their outcome to `answer`, which must outlive them.
class TwitterClient {
 public:
  struct Answer {
    bool success = false;
    std::string text;
  };

  oauth::Credentials consumer;
  oauth::Credentials requestToken;
  oauth::Credentials accessToken;

  // The PIN flow: get a request token, send the player to AuthorizeUrl, and trade the PIN shown there for access.
  Routine GenerateRequestToken(Answer& answer);
  std::string AuthorizeUrl() const;
  Routine GenerateAccessToken(std::string pin, Answer& answer);

  // `path` is such as "statuses/update".
  Routine Get(std::string_view path, platform::Parameters parameters, oauth::Credentials token, Answer& answer) const;
  Routine Post(std::string_view path, platform::Parameters parameters, Answer& answer) const;

 private:
  Routine Send(std::string method, std::string url, platform::Parameters parameters, oauth::Credentials token,
               Answer& answer) const;
  Routine ObtainToken(std::string path, platform::Parameters parameters, oauth::Credentials signer,
                      oauth::Credentials& obtained, Answer& answer);
};

}  // namespace Qb::Kivo
