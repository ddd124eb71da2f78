/*
 * Runs the device's HTTP client against servers on the loopback interface, then checks which
 * addresses may be opened and how invitation links are found in text. Fetch drives one request to
 * its end by repeating Wait and Poll, and checks that it is answered once, from Poll and not from
 * within Send.
 */
#include <gmock/gmock.h>

#include "platform/Address.h"
#include "support/Loopback.h"
#include "support/PlatformTest.h"

namespace platform {
namespace {

class WebTest : public support::PlatformTest {
 protected:
  // Each Poll is told that secondsPerPoll have passed, so a test can let the time limit run out
  // without waiting that long.
  HttpResponse Fetch(HttpRequest request, double secondsPerPoll = 0) {
    Http& http = device->GetHttp();
    std::vector<HttpResponse> answers;
    http.Send(std::move(request), [&](const HttpResponse& answer) { answers.push_back(answer); });
    EXPECT_TRUE(answers.empty());
    while (http.IsBusy()) {
      http.Wait(1);
      http.Poll(secondsPerPoll);
    }
    EXPECT_EQ(answers.size(), 1u);
    // The check above does not stop the test, so at() is needed to throw when no answer came.
    return answers.at(0);
  }
};

TEST_F(WebTest, PutsAndGetsThroughARealServer) {
  const support::Nginx server;
  // NUL characters would cut the body short wherever it was handled as a C string.
  const std::string content(3'000'000, '\0');
  EXPECT_EQ(Fetch({server.Url("/a/b")}).status, 404);
  EXPECT_TRUE(Fetch({.url = server.Url("/a/b"), .method = "PUT", .body = content}).Ok());
  HttpResponse answer = Fetch({server.Url("/a/b")});
  // EXPECT_EQ would print both bodies of 3,000,000 bytes on a failure.
  EXPECT_TRUE(answer.body == content);
  EXPECT_TRUE(ParseHttpDate(answer.headers["date"]));
  EXPECT_EQ(Fetch({.url = server.Url("/a/b"), .maxAnswerBytes = 1000}).error, "the answer is too large");
}

TEST_F(WebTest, EveryFailureStillAnswers) {
  // This server is gone at the end of the statement, so its port refuses connections. The named
  // one below stays open and does not answer.
  const std::string refusing = support::SilentServer().Url();
  const support::SilentServer silent;
  const support::Nginx redirecting("return 302 file:///etc/passwd;");
  EXPECT_EQ(Fetch({silent.Url()}, 1).error, "no answer in time");
  for (const std::string& url : {refusing, redirecting.Url(), std::string("file:///etc/passwd")}) {
    // Status 0 means that no HTTP answer is reported. The redirect must not show up as a 302
    // either.
    EXPECT_EQ(Fetch({url}).status, 0) << url;
  }
}

TEST_F(WebTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::string pem = folder / "self.pem";
  const std::string command =
      fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout {0} -out {0} 2>/dev/null", pem);
  ASSERT_EQ(std::system(command.c_str()), 0);
  // The temporary server only finds a free port and releases it at once, so that nginx can listen
  // there.
  const int port = support::SilentServer().Port();
  const support::Nginx server(
      fmt::format("listen 127.0.0.1:{0} ssl; ssl_certificate {1}; ssl_certificate_key {1}; return 200;", port, pem));
  EXPECT_THAT(Fetch({fmt::format("https://127.0.0.1:{}/", port)}).error, testing::HasSubstr("certificate"));
}

TEST_F(WebTest, ACallbackMayCancelAndSend) {
  Http& http = device->GetHttp();
  std::string calls;
  Http::RequestId second = 0;
  http.Send({}, [&](auto&) {
    calls += "first ";
    // Both requests are waiting for the same Poll. The cancelled one must stay silent although its
    // turn comes next, and the one sent here has to wait for the following Poll.
    http.Cancel(second);
    http.Send({}, [&](auto&) { calls += "third"; });
  });
  second = http.Send({}, [&](auto&) { calls += "second "; });
  http.Poll(0);
  EXPECT_EQ(calls, "first ");
  http.Poll(0);
  EXPECT_EQ(calls, "first third");
}

TEST_F(WebTest, OpensOnlyWebPages) {
  for (const char* address :
       {"", "file:///etc/passwd", "--help", "https://a.example/ b", "javascript:x", "https://a.example/?q=$(x)"}) {
    device->OpenUrl(address);
  }
  // The accepted address arrives unaltered, with the characters that a shell would expand.
  EXPECT_THAT(device->OpenedUrls(), testing::ElementsAre("https://a.example/?q=$(x)"));
}

TEST(AddressTest, FindsInvitationsInAnyForm) {
  // The link may stand amid other text, and its d parameter may follow others. Each form comes out
  // as the same app link.
  for (const char* text : {"https://a.example/dp.php?d=Ab-_9", "Come! https://a.example/dp.php?x=1&d=Ab-_9\n\n#Kivora",
                           "<vexaqu-kivora://invite/Ab-_9>"}) {
    EXPECT_EQ(FindInvitationLink(text), "vexaqu-kivora://invite/Ab-_9") << text;
  }
  for (const char* text : {"", "https://a.example/?id=5", "https://a.example/?d="})
    EXPECT_FALSE(FindInvitationLink(text)) << text;
}

}  // namespace
}  // namespace platform
