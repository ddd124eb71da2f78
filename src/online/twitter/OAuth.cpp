/*
 * Builds the signed Authorization header for one request. AuthorizationHeader adds the protocol's
 * parameters to its own copy of the request's, Signature hashes method, address and the full set
 * under a key made of both secrets, and the header then lists the protocol's part with the
 * signature last. Nonce and time are taken anew on each call, so a header belongs to a single
 * request.
 */
#include "online/twitter/OAuth.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "framework/codec/Ciphers.h"
#include "framework/codec/Codec.h"
#include "platform/Platform.h"

namespace Qb::Kivo::oauth {
namespace {

using platform::PercentEncode;

constexpr size_t kNonceBytes = 16;

// Scheme and host in lower case, without a default port.
std::string BaseUri(std::string_view url) {
  const size_t pathStart = std::min(url.find('/', url.find("//") + 2), url.size());
  std::string origin(url.substr(0, pathStart));
  std::ranges::transform(origin, origin.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const std::string_view defaultPort = origin.starts_with("https") ? ":443" : ":80";
  if (origin.ends_with(defaultPort)) origin.erase(origin.size() - defaultPort.size());
  return origin.append(url.substr(pathStart));
}

}  // namespace

// Parameters are escaped twice, first as pairs and then as part of the base text: a space in a
// value becomes %20 and then %2520.
std::string Signature(std::string_view method, std::string_view url, const platform::Parameters& parameters,
                      std::string_view consumerSecret, std::string_view tokenSecret) {
  // Our parameter names need no escaping, so the map's order is the order that the standard asks for.
  const std::string base = fmt::format("{}&{}&{}", method, PercentEncode(BaseUri(url)),
                                       PercentEncode(platform::EncodeParameters(parameters)));
  // The "&" stays even when the token secret is empty, as it is while a request token is being
  // asked for.
  const std::string key = PercentEncode(consumerSecret) + "&" + PercentEncode(tokenSecret);
  std::array<uint8_t, SHA_DIGEST_LENGTH> digest{};
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), AsBytes(base).data(), base.size(), digest.data(), nullptr);
  return codec::ToBase64(digest);
}

std::string AuthorizationHeader(std::string_view method, std::string_view url, platform::Parameters parameters,
                                const Credentials& consumer, const Credentials& token) {
  parameters["oauth_consumer_key"] = consumer.identifier;
  parameters["oauth_nonce"] = codec::ToHex(codec::SecureRandomBytes(kNonceBytes));
  parameters["oauth_signature_method"] = "HMAC-SHA1";
  parameters["oauth_timestamp"] = std::to_string(platform::Platform::Get().GetClock().NowMs() / 1000);
  parameters["oauth_version"] = "1.0";
  if (!token.identifier.empty()) parameters["oauth_token"] = token.identifier;
  // Comes after the last parameter is set, because the server recomputes the signature from all
  // that it receives. Only oauth_signature itself isn't covered.
  const std::string signature = Signature(method, url, parameters, consumer.secret, token.secret);

  std::string header = "Authorization: OAuth ";
  for (const auto& [name, value] : parameters) {
    if (IsProtocolParameter(name)) header += fmt::format("{}=\"{}\", ", name, PercentEncode(value));
  }
  return header + fmt::format("oauth_signature=\"{}\"", PercentEncode(signature));
}

bool IsProtocolParameter(std::string_view name) { return name.starts_with("oauth_"); }

}  // namespace Qb::Kivo::oauth
