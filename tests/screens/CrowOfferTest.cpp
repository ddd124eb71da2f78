// The crow's gift for a video or a house ad.
#include "engine/render/Pixels.h"
#include "support/CafeTest.h"
#include "support/Loopback.h"

namespace Qb::Kivo {
namespace {

class CrowOfferTest : public support::CafeTest {
 protected:
  // Points and items start at zero so that ExpectGift() can compare exact totals. The crow may not
  // be there on the first visit, so the loop leaves and returns up to 50 times until it shows.
  void Begin() {
    support::SavedGame save;
    save.SetPoints(0, 0).Shared().itemHave.fill(0);
    save.Write();
    EnterCafe();
    for (int visit = 0; visit < 50 && !CrowIsHere(); ++visit) {
      Away(1);
      WaitForCafe();
    }
  }
  void BeginWithConfiguration(const std::string& json) {
    // The source has to be in the options before Begin() enters the café.
    options.settings.config.source = folder / "config.json";
    support::WriteText(options.settings.config.source, json);
    Begin();
  }
  void BeginWithBanner(const std::string& address) {
    // The address is pasted into the JSON as it stands, so it must hold no quote or backslash.
    BeginWithConfiguration(R"({"adQbGoods": 1, "goodsLinkUrls": "https://shop.example/", "goodsImageUrls": ")" +
                           address + "\"}");
  }
  void Accept() {
    TapSlot(CafeData::kCrowSlot);
    ASSERT_TRUE(Play("tap \"Yes\""));
  }
  void ExpectGift() {
    ASSERT_TRUE(Play("until \"received!\"\nwait 0.3\nback\nwait 0.3"));
    EXPECT_FALSE(CrowIsHere());
    EXPECT_FALSE(Screens().GetSuspendResumeSkip());
    EXPECT_FALSE(Screens().GetCanvasEnableFlag(eCanvasType::Loading));
    // The café is entered anew before the totals are read, so they must outlast the visit that
    // earned them.
    EnterCafe();
    EXPECT_FALSE(Screens().isCanvasSystemActive());
    EXPECT_EQ(OtherSave().GetPoint(PointType::kRainbow), 5);
    EXPECT_EQ(OtherSave().GetItemHave(kWhistleItemID), 1);
  }
  static bool CrowIsHere() { return CafeController::Instance()->IsAdCharacterActive(); }
};

TEST_F(CrowOfferTest, OnlyAVideoWatchedToTheEndPays) {
  Begin();
  Accept();
  // The skipped video must pay nothing: the crow has to be there for the second Accept(), and a
  // payment for both rounds would leave 10 feathers and 2 whistles where ExpectGift() wants 5 and
  // 1.
  ASSERT_TRUE(Play("tap \"Skip\"\nwait 0.5"));
  EXPECT_FALSE(Screens().isCanvasSystemActive());
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());
  Accept();
  ExpectGift();
}

TEST_F(CrowOfferTest, TheGameIsSilentWhileTheVideoPlays) {
  const auto peak = [&](double seconds) { return std::ranges::max(Listen(seconds)); };
  constexpr float kAudible = 0.01f, kSilent = 0.0002f;
  Begin();
  // Hearing the café first gives the later silence a meaning.
  EXPECT_GT(peak(3), kAudible);
  Accept();
  ASSERT_TRUE(Play("until \"Skip\"\nwait 0.2"));
  EXPECT_LT(peak(2), kSilent);
  // Coming back from a minute away in mid-video must not start the café's sound again.
  Away(60);
  EXPECT_LT(peak(2), kSilent);
  ASSERT_TRUE(Play("until \"received!\"\nwait 2"));
  EXPECT_GT(peak(2), kAudible);
}

TEST_F(CrowOfferTest, WithNothingToShowItApologises) {
  BeginWithConfiguration("{}");
  Accept();
  ASSERT_TRUE(Play("until \"Failed to load video.\""));
  // The crow stays, so an offer that showed nothing is not used up.
  EXPECT_TRUE(CrowIsHere());
}

TEST_F(CrowOfferTest, ABannerOpensItsLinkAndPaysWhenClosed) {
  support::Nginx server;
  ASSERT_TRUE(platform::WriteFile(server.Root() / "banner.png", EncodePng(Pixels(60, 80, {240, 180, 90, 255}))));
  BeginWithBanner(server.Url("/banner.png"));
  Accept();
  ASSERT_TRUE(Play("tap /CanvasLocalAd/Window/Banner\naway 60\ntap \"Close\""));
  EXPECT_EQ(device->OpenedUrls(), std::vector<std::string>{"https://shop.example/"});
  ExpectGift();
}

TEST_F(CrowOfferTest, AFailedBannerIsReportedAndStillPays) {
  // The temporary server lives until this statement ends, so it is gone by the time Accept() leads
  // to the download.
  BeginWithBanner(support::SilentServer().Url("/banner.png"));
  Accept();
  ASSERT_TRUE(Play("until \"Failed to load video.\"\ntap \"Close\"\ntap \"OK\""));
  ExpectGift();
}

TEST_F(CrowOfferTest, ClosingDuringTheDownloadTakesTheBusyOverlayAway) {
  // A named server lasts through the test, so the download is still waiting when back is pressed.
  support::SilentServer server;
  BeginWithBanner(server.Url("/banner.png"));
  Accept();
  ASSERT_TRUE(Play("wait 1\nback"));
  ExpectGift();
}

}  // namespace
}  // namespace Qb::Kivo
