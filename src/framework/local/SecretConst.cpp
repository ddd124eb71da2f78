/*
 * Reads each secret from the platform settings when asked and returns it as a string of its own,
 * so nothing is kept here.
 */
#include "framework/local/SecretConst.h"

#include "platform/Platform.h"

namespace Qb::Kivo::LocalApplication {
namespace {

const platform::Settings& Settings() { return platform::Platform::Get().GetSettings(); }

}  // namespace

std::string SecretConst::OauthConsumerKey() { return Settings().twitter.consumerKey; }
std::string SecretConst::OauthConsumerSecret() { return Settings().twitter.consumerSecret; }
std::string SecretConst::OauthAccessToken() { return Settings().twitter.accessToken; }
std::string SecretConst::OauthAccessTokenSecret() { return Settings().twitter.accessTokenSecret; }
// Handed on still in Base64; CreateAesWithKey decodes it, and the key below, before use.
std::string SecretConst::InitialAesIV() { return Settings().link.iv; }
std::string SecretConst::InitialAesKey() { return Settings().link.key; }

}  // namespace Qb::Kivo::LocalApplication
