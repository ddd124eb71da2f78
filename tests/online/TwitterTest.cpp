/*
 * Drives Twitter sign-in, posting and search against a local nginx with canned answers, and checks
 * OAuth signatures against known values. The callbacks append to one shared log; Outcome steps the
 * engine until the log holds text and then empties it, so a test takes one outcome before it sends
 * the next request. Requests reads the server's own record, which shows what was sent and with
 * which token.
 */
#include <gmock/gmock.h>

#include "online/twitter/TwitterAPIManager.h"
#include "support/EngineTest.h"
#include "support/Loopback.h"

namespace Qb::Kivo {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

TEST(OAuthTest, SignsTheExamplesOfRfc5849) {
  const platform::Parameters common{{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                                    {"oauth_signature_method", "HMAC-SHA1"}};
  platform::Parameters initiate{{"oauth_timestamp", "137131200"},
                                {"oauth_nonce", "wIjqoS"},
                                {"oauth_callback", "http://printer.example.com/ready"}};
  platform::Parameters photo{{"oauth_token", "nnpp935s01sl7vtp"},
                             {"oauth_timestamp", "137131202"},
                             {"oauth_nonce", "chapoH"},
                             {"file", "vacation.jpg"},
                             {"size", "original"}};
  initiate.insert(common.begin(), common.end());
  photo.insert(common.begin(), common.end());
  // No token exists at this step, so its secret is empty and the signing key ends in a bare &.
  EXPECT_EQ(oauth::Signature("POST", "https://photos.example.net/initiate", initiate, "kd94hf93k423kf44", ""),
            "74KNZJeDHnMBp0EMJ9ZHt/XKycU=");
  // The capitals in scheme and host and the default port 80 must drop out before signing, or the
  // digest differs. The query's file and size are signed along with the oauth_ values.
  EXPECT_EQ(
      oauth::Signature("GET", "HTTP://Photos.Example.net:80/photos", photo, "kd94hf93k423kf44", "pfkkdhi9sl3r4s00"),
      "MdpQcU8iPSUjWoN/UDMsK2sui9I=");
}

// Posts pass through a proxy to itself, because only then does nginx read their bodies for its log.
constexpr char kApi[] = R"(
  location = /oauth/request_token { return 200 'oauth_token=request&oauth_token_secret=request-secret'; }
  location = /oauth/access_token {
    if ($http_authorization !~ 'oauth_token="request", oauth_verifier="1234"') { return 401; }
    return 200 'oauth_token=player&oauth_token_secret=player+secret';
  }
  location ~ ^/1.1/(media|statuses)/ { proxy_method GET; proxy_pass http://127.0.0.1:$server_port/$1; }
  location ~ ^/(media|statuses)$ { access_log off; }
  error_page 404 /error.json;
)";

class TwitterTest : public support::EngineTest {
 protected:
  // nginx answers a missing file with this JSON, so a test makes a request fail by not writing its
  // file.
  TwitterTest() { support::WriteText(server.Root() / "error.json", R"({"errors": [{"code": 1, "message": "No."}]})"); }

  TwitterAPIManager& Start(bool withCredentials = true) {
    options.settings.twitter.api = server.Url();
    if (withCredentials) options.settings.twitter = {server.Url(), "consumer", "consumer-secret", "app", "app-secret"};
    Restart();
    return Top().AddChild("Twitter").Add<TwitterAPIManager>();
  }

  std::string Outcome() {
    EXPECT_TRUE(StepUntil([&] { return !log.empty(); }));
    return std::exchange(log, "");
  }

  // The log is written just after the answer, so a further request makes sure that it is complete.
  std::string Requests() {
    // Nothing is stored under this path, but the 404 runs the callback too. Outcome then takes the
    // text out of the log again.
    device->GetHttp().Send({server.Url("/flush")}, [&](auto&) { log = "flushed"; });
    Outcome();
    return server.Requests();
  }

  const support::Nginx server{kApi};
  std::string log;
  // Appending rather than assigning lets a test see two callbacks of one request, and their order.
  const TwitterAPIManager::Action success = [this] { log += "ok"; };
  const TwitterAPIManager::ErrorAction error = [this](const std::string& message) { log += "[" + message + "]"; };
  const TwitterAPIManager::SearchAction found = [this](const auto& payloads) {
    log += fmt::format("({})", fmt::join(payloads, " "));
  };
};

TEST_F(TwitterTest, ThePinLinksTheAccountAndPostsAreSignedWithItEvenAfterASearch) {
  TwitterAPIManager& twitter = Start();
  twitter.OpenWebTwitterOauth(success, error);
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_THAT(device->OpenedUrls(), testing::ElementsAre(server.Url("/oauth/authorize?oauth_token=request")));
  // The server accepts 1234 alone and answers 401 to this PIN. The request token must survive the
  // refusal, as the next attempt uses it again.
  twitter.GenerateAccessToken("9999", success, error);
  EXPECT_EQ(Outcome(), "[CallGenerateAccessToken Login Error]");
  twitter.GenerateAccessToken("1234", success, error);
  EXPECT_EQ(Outcome(), "ok");
  twitter.SearchTweets(found, error);
  EXPECT_EQ(Outcome(), "[Tweet Search Error:No.]");

  // This id is 2^53 + 1, which a double would round to 9007199254740992, so it has to pass from
  // the upload to the post without becoming one.
  support::WriteText(server.Root() / "media", R"({"media_id": 9007199254740993})");
  support::WriteText(server.Root() / "statuses", "{}");
  twitter.ShareTweet("Hi", Bytes{1, 2, 3}, "u", "tag", success, error);
  EXPECT_EQ(Outcome(), "ok");

  const std::string requests = Requests();
  // The search goes out with the app's token although the player has just signed in; the post
  // after it must not pick that token up.
  EXPECT_THAT(requests, ContainsRegex("GET /1.1/search/tweets.json.count=30&q=https[^\n]*oauth_token=\"app\""));
  EXPECT_THAT(requests, ContainsRegex("POST /1.1/media/upload.json[^\n]*media_data=AQID"));
  EXPECT_THAT(requests, testing::Not(HasSubstr("secret")));

  // Check the post's signature as the server would.
  std::string post = requests.substr(requests.find("oauth_", requests.find("POST /1.1/statuses/update.json")));
  post.resize(post.find('\n'));
  // Turns the logged header into a query string: oauth_a="x", oauth_b="y" becomes
  // oauth_a=x&oauth_b=y, which DecodeParameters can split.
  std::erase_if(post, [](char letter) { return letter == '"' || letter == ','; });
  std::ranges::replace(post, ' ', '&');
  platform::Parameters sent = platform::DecodeParameters(post);
  EXPECT_EQ(sent["status"], "Hi #tag\tu");
  EXPECT_EQ(sent["media_ids"], "9007199254740993");
  // A signature doesn't cover itself, so it is taken out before the rest is signed again. The key
  // holds "player secret" with a space because the server sent it form-encoded as player+secret.
  const std::string signature = sent.extract("oauth_signature").mapped();
  EXPECT_EQ(signature, oauth::Signature("POST", server.Url("/1.1/statuses/update.json"), sent, "consumer-secret",
                                        "player secret"));
}

// With no media file on the server the upload gets the 404 JSON; its error is reported once and no
// status follows.
TEST_F(TwitterTest, AFailedUploadEndsThePost) {
  Start().ShareTweet("Hi", Bytes{1}, "", "", success, error);
  EXPECT_EQ(Outcome(), "[No.]");
  EXPECT_THAT(Requests(), testing::Not(HasSubstr("statuses")));
}

TEST_F(TwitterTest, ASearchGivesTheLastTenInvitationsLastFirst) {
  TwitterAPIManager& twitter = Start();
  // Entries that must be passed over without ending the search: no links, not an object, a foreign
  // link, a null link.
  std::string tweets =
      R"({"text": "no links"}, 5, {"entities": {"urls": [{"expanded_url": "https://other.example/?d=x"}, {"expanded_url": null}]}})";
  const auto search = [&] {
    support::WriteText(server.Root() / "1.1/search/tweets.json", R"({"statuses": [)" + tweets + "]}");
    twitter.SearchTweets(found, error);
    return Outcome();
  };
  // The null link is reported as an error, yet the search still finishes with an empty result.
  EXPECT_EQ(search(), "[GetTweetCallback url=null]()");
  for (int i = 1; i <= 15; ++i)
    tweets +=
        fmt::format(R"(, {{"entities": {{"urls": [{{"expanded_url": "{}?d={}"}}]}}}})", options.settings.link.page, i);
  // Of 15 invitations, 15 down to 6 are given. The null link at the front goes unreported this
  // time, as ten are found before it.
  EXPECT_EQ(search(), "(15 14 13 12 11 10 9 8 7 6)");
}

TEST_F(TwitterTest, WithoutCredentialsNothingIsSent) {
  Start(false).OpenWebTwitterOauth(success, error);
  EXPECT_EQ(Outcome(), "[CallTwitterOauth Login Error]");
  EXPECT_THAT(Requests(), testing::Not(HasSubstr("oauth")));
  EXPECT_TRUE(device->OpenedUrls().empty());
}

}  // namespace
}  // namespace Qb::Kivo
