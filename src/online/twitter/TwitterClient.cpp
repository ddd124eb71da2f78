/*
 * Sends signed requests and keeps the tokens of the PIN flow. Get, Post and ObtainToken all go
 * through Send, which signs the parameters, waits for the web call and fills the caller's answer.
 * ObtainToken also reads a token from the reply: first into requestToken, which AuthorizeUrl shows
 * to the site, and then, signed with that one, into accessToken, which Post uses.
 */
#include "online/twitter/TwitterClient.h"

#include <fmt/format.h>

#include "online/WebCall.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

using platform::Parameters;

std::string Url(std::string_view path) {
  return platform::JoinAddress(platform::Platform::Get().GetSettings().twitter.api, path);
}
// Turns "search/tweets" into "1.1/search/tweets.json" under the API's address. The OAuth steps
// have neither version nor suffix and so use Url directly.
std::string ApiUrl(std::string_view path) { return Url(fmt::format("1.1/{}.json", path)); }

platform::HttpRequest MakeRequest(const std::string& method, const std::string& url, Parameters parameters,
                                  std::string authorization) {
  // The protocol's parameters already travel in the Authorization header. The rest go into the
  // query for GET and into the form body otherwise.
  std::erase_if(parameters, [](const auto& parameter) { return oauth::IsProtocolParameter(parameter.first); });
  if (method == "GET") return {.url = platform::WithQuery(url, parameters), .headers = {std::move(authorization)}};
  return {.url = url,
          .method = method,
          .headers = {std::move(authorization), "Content-Type: application/x-www-form-urlencoded"},
          .body = platform::EncodeParameters(parameters)};
}

}  // namespace

Routine TwitterClient::GenerateRequestToken(Answer& answer) {
  // "oob" asks for a PIN in place of a redirect.
  return ObtainToken("oauth/request_token", {{"oauth_callback", "oob"}}, {}, requestToken, answer);
}

std::string TwitterClient::AuthorizeUrl() const {
  return platform::WithQuery(Url("oauth/authorize"), {{"oauth_token", requestToken.identifier}});
}

Routine TwitterClient::GenerateAccessToken(std::string pin, Answer& answer) {
  return ObtainToken("oauth/access_token", {{"oauth_verifier", std::move(pin)}}, requestToken, accessToken, answer);
}

// Not a coroutine itself: it builds an owned address before Send starts, so the text behind `path`
// needn't outlive the call.
Routine TwitterClient::Get(std::string_view path, Parameters parameters, oauth::Credentials token,
                           Answer& answer) const {
  return Send("GET", ApiUrl(path), std::move(parameters), std::move(token), answer);
}

Routine TwitterClient::Post(std::string_view path, Parameters parameters, Answer& answer) const {
  return Send("POST", ApiUrl(path), std::move(parameters), accessToken, answer);
}

Routine TwitterClient::ObtainToken(std::string path, Parameters parameters, oauth::Credentials signer,
                                   oauth::Credentials& obtained, Answer& answer) {
  // Named first and then moved into the await; `answer` is filled once the await returns.
  Routine request = Send("POST", Url(path), parameters, signer, answer);
  co_await std::move(request);
  Parameters fields = platform::DecodeParameters(answer.text);
  // Indexing the map gives an empty text for a missing field, so a reply without both parts of a
  // token counts as a failure even if the HTTP status was good.
  const oauth::Credentials token{fields["oauth_token"], fields["oauth_token_secret"]};
  answer.success &= !token.identifier.empty() && !token.secret.empty();
  // On failure the token obtained earlier stays in place.
  if (answer.success) obtained = token;
}

Routine TwitterClient::Send(std::string method, std::string url, Parameters parameters, oauth::Credentials token,
                            Answer& answer) const {
  // Clears what an earlier request left, which also makes the early exit below report a failure.
  answer = {};
  if (consumer.identifier.empty() || consumer.secret.empty()) {
    // Waits a frame so that the routine still finishes later, not within the call that started it.
    co_await NextFrame();
    co_return;
  }
  // Header and request are built from the same parameters, since a difference between what is
  // signed and what is sent would make the server refuse the request.
  const WebCall call(
      MakeRequest(method, url, parameters, oauth::AuthorizationHeader(method, url, parameters, consumer, token)));
  co_await call.Wait();
  answer.success = call.Response().Ok();
  answer.text = call.Response().body;
}

}  // namespace Qb::Kivo
