/*
 * Runs the account link, the invitation search and posting as routines over one TwitterClient, and
 * turns their answers into callbacks. Linking takes two calls in order: OpenWebTwitterOauth leaves
 * a request token in the client, and GenerateAccessToken trades it and the PIN for the access
 * token that later posts are signed with. Searches use the app's own token instead and leave the
 * linked account alone. JSON is read through helpers that turn missing or malformed parts into
 * empty values, so no answer needs checking before it is walked.
 */
#include "online/twitter/TwitterAPIManager.h"

#include <nlohmann/json.hpp>
#include <ranges>

#include "framework/codec/Codec.h"
#include "framework/local/SecretConst.h"
#include "framework/locale/TextMarkup.h"
#include "framework/system/AppDefine.h"
#include "online/Call.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

using LocalApplication::SecretConst;
using nlohmann::json;

constexpr char kTweetsPerSearch[] = "30";
constexpr size_t kMostPayloads = 10;

// Null for whatever is missing, so that a malformed answer reads as an empty one.
const json& Member(const json& object, const char* name) {
  // Static because the function returns a reference. The other result points into `object`, so
  // callers keep the parsed document in a named variable while they use it.
  static const json kNothing;
  return object.is_object() && object.contains(name) ? object[name] : kNothing;
}

std::string TextOf(const json& value) { return value.is_string() ? value.get<std::string>() : ""; }
// With exceptions off, malformed text gives a discarded value. That isn't an object, so Member
// finds nothing in it.
json Parse(std::string_view text) { return json::parse(text, nullptr, false); }

std::string FirstError(const TwitterClient::Answer& answer) {
  const auto errors = TwitterAPIManager::JsonHelper::FromJson(answer.text);
  return errors.empty() ? "" : errors.front().message;
}

std::string MediaId(const TwitterClient::Answer& answer) {
  const json upload = Parse(answer.text);
  const json& id = Member(upload, "media_id");
  // The integer is written out as its digits, ready to be sent as a form value.
  return id.is_number_integer() ? id.dump() : "";
}

std::vector<std::string> InvitationPayloads(const TwitterClient::Answer& answer, const std::string& page) {
  std::vector<std::string> payloads;
  const json found = Parse(answer.text);
  // Looping over the null that Member gives for a missing list runs zero times, so tweets without
  // entities or links are passed over.
  for (const json& tweet : Member(found, "statuses")) {
    for (const json& entity : Member(Member(tweet, "entities"), "urls")) {
      const std::string url = TextOf(Member(entity, "expanded_url"));
      // With the page P, the link "P?d=abc" gives "abc". Links that don't begin with the page are
      // ignored.
      if (url.starts_with(page)) payloads.push_back(ReplaceAll(url, page + "?d=", ""));
    }
  }
  // Reversing before the cut decides which payloads survive: of twelve, the twelfth down to the
  // third are kept and the first two are dropped.
  std::ranges::reverse(payloads);
  payloads.resize(std::min(payloads.size(), kMostPayloads));
  return payloads;
}

oauth::Credentials AppToken() { return {SecretConst::OauthAccessToken(), SecretConst::OauthAccessTokenSecret()}; }

}  // namespace

std::vector<TwitterAPIManager::JsonHelper::Error> TwitterAPIManager::JsonHelper::FromJson(std::string_view text) {
  Wrapper wrapper;
  const json answer = Parse(text);
  for (const json& error : Member(answer, "errors")) {
    const json& code = Member(error, "code");
    // An error whose code is missing or not an integer is still listed, with code 0, so its
    // message isn't lost.
    wrapper.errors.push_back({code.is_number_integer() ? code.get<int>() : 0, TextOf(Member(error, "message"))});
  }
  return wrapper.errors;
}

void TwitterAPIManager::OnCreate() {
  // When CheckInstance refuses this object, its client stays without consumer credentials and so
  // sends nothing.
  if (!CheckInstance()) return;
  client.consumer = {SecretConst::OauthConsumerKey(), SecretConst::OauthConsumerSecret()};
  ResetAccessToken();
}

// Posts made after this are signed with the app's token, until GenerateAccessToken or
// ResetAccessToken replaces it.
void TwitterAPIManager::SetSearchAccessToken() { client.accessToken = AppToken(); }

void TwitterAPIManager::OpenWebTwitterOauth(Action actionSuccess, ErrorAction actionError) {
  StartRoutine(CallTwitterOauth(std::move(actionSuccess), std::move(actionError)));
}

// `answer` lives in this routine's frame, which stays alive across the await as the client
// requires. Success means that the page was opened, not that the player has agreed.
Routine TwitterAPIManager::CallTwitterOauth(Action actionSuccess, ErrorAction actionError) {
  TwitterClient::Answer answer;
  co_await client.GenerateRequestToken(answer);
  if (!answer.success) co_return Call(actionError, "CallTwitterOauth Login Error");
  platform::Platform::Get().OpenUrl(client.AuthorizeUrl());
  Call(actionSuccess);
}

void TwitterAPIManager::GenerateAccessToken(std::string pin, Action actionSuccess, ErrorAction actionError) {
  StartRoutine(CallGenerateAccessToken(std::move(pin), std::move(actionSuccess), std::move(actionError)));
}

Routine TwitterAPIManager::CallGenerateAccessToken(std::string pin, Action actionSuccess, ErrorAction actionError) {
  TwitterClient::Answer answer;
  Routine exchange = client.GenerateAccessToken(pin, answer);
  co_await std::move(exchange);
  answer.success ? Call(actionSuccess) : Call(actionError, "CallGenerateAccessToken Login Error");
}

void TwitterAPIManager::SearchTweets(SearchAction actionSuccess, ErrorAction actionError) {
  // Stops the search before it, so that at most one is tracked by the handle and
  // StopSearchTweetsAPI reaches the current one.
  StopSearchTweetsAPI();
  routineSearchTweetsAPI = StartRoutine(Search(std::move(actionSuccess), std::move(actionError)));
}

Routine TwitterAPIManager::Search(SearchAction actionSuccess, ErrorAction actionError) {
  const std::string page = KivoA::Define::DeepLinkPHPURL();
  platform::Parameters query;
  query["count"] = kTweetsPerSearch;
  query["q"] = page;
  TwitterClient::Answer answer;
  // The token is passed for this request only; client.accessToken isn't touched.
  Routine search = client.Get("search/tweets", query, AppToken(), answer);
  co_await std::move(search);
  if (!answer.success) co_return Call(actionError, "Tweet Search Error:" + FirstError(answer));

  const std::vector<std::string> payloads = InvitationPayloads(answer, page);
  if (payloads.empty()) Call(actionError, "GetTweetCallback url=null");
  Call(actionSuccess, payloads);
}

void TwitterAPIManager::ShareTweet(std::string msg, std::optional<Bytes> imageBytes, std::string_view url,
                                   std::string_view hashTag, Action actionSuccess, ErrorAction actionError) {
  StopTweetTweetsAPI();
  // The tag goes before the address: "Hi" with the tag "fun" and the address U is posted as "Hi
  // #fun", a tab and U.
  if (!hashTag.empty()) msg.append(" #").append(hashTag);
  if (!url.empty()) msg.append("\t").append(url);
  routineTweetTweetsAPI =
      StartRoutine(Tweet(std::move(msg), std::move(imageBytes), std::move(actionSuccess), std::move(actionError)));
}

Routine TwitterAPIManager::Tweet(std::string text, std::optional<Bytes> imageBytes, Action actionSuccess,
                                 ErrorAction actionError) {
  // Serves both requests in turn. The client clears it at the start of each, so the upload's
  // result can't pass for the post's.
  TwitterClient::Answer answer;
  platform::Parameters status;
  status["status"] = text;
  if (imageBytes) {
    platform::Parameters media;
    media["media_data"] = codec::ToBase64(*imageBytes);
    Routine upload = client.Post("media/upload", std::move(media), answer);
    co_await std::move(upload);
    // A failed upload ends the routine here, so the text isn't posted without its picture.
    if (!answer.success) co_return Call(actionError, FirstError(answer));
    if (const std::string id = MediaId(answer); !id.empty()) status["media_ids"] = id;
  }
  Routine post = client.Post("statuses/update", status, answer);
  co_await std::move(post);
  answer.success ? Call(actionSuccess) : Call(actionError, FirstError(answer));
}

}  // namespace Qb::Kivo
