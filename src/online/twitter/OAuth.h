// OAuth 1.0a request signatures with HMAC-SHA1 (RFC 5849).
#pragma once

#include <string>

#include "platform/Address.h"

namespace Qb::Kivo::oauth {

struct Credentials {
  std::string identifier;
  std::string secret;
};

// `url` has no query; `parameters` are all of the request's, the protocol's own included. Gives Base64.
std::string Signature(std::string_view method, std::string_view url, const platform::Parameters& parameters,
                      std::string_view consumerSecret, std::string_view tokenSecret);

// The whole Authorization header line. Parameters whose names begin with "oauth_" go into it; the caller sends the
// others as the query or the form. An empty token is left out.
std::string AuthorizationHeader(std::string_view method, std::string_view url, platform::Parameters parameters,
                                const Credentials& consumer, const Credentials& token);

bool IsProtocolParameter(std::string_view name);

}  // namespace Qb::Kivo::oauth
