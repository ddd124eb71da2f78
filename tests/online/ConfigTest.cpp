/*
 * Runs AdConfigManager inside a stepped engine, from loading a configuration to drawing ads from
 * it and putting downloaded icons on buttons. Start stores the source in the options, restarts the
 * engine and only then builds the managers node on it, so a test gets its manager from Start or
 * StartWith. Fetch then steps the engine until the callback has delivered a status. IconTest
 * extends the same fixture with an image server and three buttons, which Refill creates anew after
 * each restart.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Widgets.h"
#include "framework/system/QbLib_System.h"
#include "online/config/AdConfigManager.h"
#include "support/EngineTest.h"
#include "support/Loopback.h"

namespace Qb::Kivo {
namespace {

using support::WriteText;
using testing::ElementsAre;

class ConfigTest : public support::EngineTest {
 protected:
  AdConfigManager& Start(std::string source) {
    options.settings.config.source = std::move(source);
    Restart();
    Node& managers = Top().AddChild("Managers");
    managers.tag = kSingletonObjectTag;
    managers.Add<QbLib_System>();
    return AdConfigManager::Ensure();
  }

  AdConfigManager& StartWith(std::string_view json) {
    WriteText(folder / "config.json", json);
    return Start(folder / "config.json");
  }

  ConfigResponse Fetch() {
    ConfigResponse answer;
    AdConfigManager::Instance()->UpdateDateTime([&](const ConfigResponse& response) { answer = response; });
    // The callback must not have run inside UpdateDateTime: right after the call the status is
    // still None, and it changes only while the engine is stepped.
    EXPECT_EQ(answer.status, ConfigRequestStatus::None);
    EXPECT_TRUE(StepUntil([&] { return answer.status != ConfigRequestStatus::None; }, 61));
    return answer;
  }
};

TEST_F(ConfigTest, TheShippedFileAnchorsTheClockAndOffersTheCard) {
  DeviceClock().SetTimeZone("Asia/Tokyo");
  const AdConfigManager& manager = Start("");
  EXPECT_TRUE(Fetch().Succeeded());
  EXPECT_EQ(QbLib_System::currentTimeMillisBuildTime(), support::kStartTimeMs);
  EXPECT_EQ(manager.LotteryAdType(), AdType::admob);
}

TEST_F(ConfigTest, AServerGivesItsOwnDateAndAFailureKeepsTheLastValues) {
  const support::Nginx server;
  WriteText(server.Root() / "config", R"({"adQbGame": "7", "goodsLinkUrls": "a,,b"})");
  options.locale = {"ja", "JP"};
  Start(server.Url("/config"));
  EXPECT_TRUE(Fetch().Succeeded());
  // The date now comes from a real server, so it is compared with the machine's clock, with 60,000
  // ms of leeway.
  EXPECT_NEAR(QbLib_System::currentTimeMillisBuildTime(), platform::Clock().NowMs(), 60'000);

  // Valid JSON that is not an object fails the request, and the values of the first answer stay in
  // force.
  WriteText(server.Root() / "config", "[1]");
  const ConfigResponse failure = Fetch();
  EXPECT_EQ(failure.status, ConfigRequestStatus::Failed);
  EXPECT_EQ(failure.requestOrigin, ConfigOrigin::Cached);
  // The file gives the number as a string, "7", and it still reads back as the integer 7.
  EXPECT_EQ(RConfigNameExtensions::GetInt(RConfigName::adQbGame), 7);
  // Splitting "a,,b" keeps the empty middle entry, so positions in a list do not shift; a name
  // absent from the file gives an empty list.
  EXPECT_THAT(AdConfig().GetUrlList(RConfigName::goodsLinkUrls), ElementsAre("a", "", "b"));
  EXPECT_THAT(AdConfig().GetUrlList(RConfigName::goodsImageUrls), ElementsAre());
  EXPECT_THAT(server.Requests(), testing::HasSubstr("GET /config?environment=&locale=ja"));
}

TEST_F(ConfigTest, ASourceThatIsDownSilentOrMissingFailsAndLeavesTheClock) {
  const support::SilentServer silent;
  for (const std::string& source : {support::SilentServer().Url(), silent.Url(), (folder / "none").string()}) {
    Start(source);
    EXPECT_EQ(Fetch().status, ConfigRequestStatus::Failed) << source;
    EXPECT_FALSE(QbLib_System::IsProtectLastResponseDateTimeTicksEnabled());
  }
}

TEST_F(ConfigTest, OnlyTheLastWaitingRequestIsAnsweredButEveryLaterOneIs) {
  AdConfigManager& manager = Start("");
  std::string calls;
  for (const char* round : {"ab", "cd"}) {
    // Both requests of a round are made before any step. In the first round b replaces the waiting
    // a; in the second, c and d are both answered, which makes "bcd".
    for (int i = 0; i < 2; ++i) manager.UpdateDateTime([&calls, name = round[i]](auto&) { calls += name; });
    Step(10);
  }
  EXPECT_EQ(calls, "bcd");
}

TEST_F(ConfigTest, TheLotteryFollowsTheWeightsAndDrawsOnlyUsableHouseAds) {
  const AdConfigManager& manager = StartWith(R"({"admob": 2, "adQbGame": 1, "adQbGoods": 1,
      "gameImageUrls": "qbm:a,-x,zq:b,https://c.example/c,extra", "gameAndroidUrls": "qb:a,id1,ytv:b,id2"})");
  // No answer has been fetched yet, so the weights in the file do not count here.
  EXPECT_EQ(manager.LotteryAdType(), AdType::qbGoods);
  Fetch();
  std::map<AdType, int> kinds;
  std::map<std::string, std::string> ads;
  std::string image, link;
  for (int i = 0; i < 1000; ++i) {
    ++kinds[manager.LotteryAdType()];
    ASSERT_TRUE(manager.LotteryAd(AdType::qbGame, image, link));
    ads[image] = link;
  }
  // The weights 2, 1 and 1 add up to 4, so 1000 draws should give about 500, 250 and 250. A margin
  // of 60 is almost four standard deviations for the first.
  EXPECT_NEAR(kinds[AdType::admob], 500, 60);
  EXPECT_NEAR(kinds[AdType::qbGame], 250, 60);
  const auto& pages = options.settings.pages;
  // Images and links pair up by position. The second pair drops out because of the image "-x", and
  // "extra" because there is no fifth link, which leaves the first, third and fourth pairs.
  EXPECT_EQ(ads, (decltype(ads){{pages.promotionIcons + "a.png", pages.makerStore + "a"},
                                {pages.siblingIcons + "b.png", pages.videoWatch + "b"},
                                {"https://c.example/c", pages.iosStore + "id2"}}));
  // The file names no goods images, so the draw fails, and it must also clear both strings, which
  // still hold the last game ad.
  EXPECT_FALSE(manager.LotteryAd(AdType::qbGoods, image, link));
  EXPECT_EQ(image + link, "");
}

class IconTest : public ConfigTest {
 protected:
  IconTest() {
    for (const char* name : {"a.png", "b.png", "back\\slash"})
      EXPECT_TRUE(platform::WriteFile(server.Root() / name, EncodePng(Pixels(4, 4))));
    // Both prefixes used in the tests, qbm: and zq:, now lead to the local server.
    options.settings.pages.promotionIcons = options.settings.pages.siblingIcons = server.Url("/");
  }

  // A digit for each button that shows an icon.
  std::string Refill(std::string_view icons, std::string_view links) {
    AdConfigManager& manager =
        StartWith(fmt::format(R"({{"iconAndroidUrls": "{}", "openAndroidUrls": "{}"}})", icons, links));
    Node& canvas = Canvas::Create(Top(), "Canvas").GetNode();
    for (Button*& button : buttons) button = &AddButton(canvas, "Promotion", place::Size(100, 100));
    manager.SetButtonIcon(buttons);
    manager.UpdateIcon();
    Step(5);
    EXPECT_TRUE(StepUntil([&] { return !device->GetHttp().IsBusy(); }));
    return Shown();
  }

  std::string Shown() const {
    std::string shown;
    for (int i = 0; i < 3; ++i) {
      const Image& image = buttons[i]->GetNode().At<Image>();
      if (buttons[i]->IsRunning() && image.IsRunning() && image.GetSprite()) shown += std::to_string(i);
    }
    return shown;
  }

  support::Nginx server;
  std::array<Button*, 3> buttons{};
};

TEST_F(IconTest, IconsFillTheButtonsInOrderOnceADayAndLaterComeFromTheCache) {
  constexpr char kIcons[] = "qbm:a,-x,zq:b", kLinks[] = "file:///etc/passwd,https://two.example,https://three.example";
  EXPECT_EQ(Refill(kIcons, kLinks), "01");
  // Of the five clicks one opens a page. The indexes -1 and 3 lie outside the buttons, 0 has a
  // file: link, 2 has no icon, and 1 opens the third link because "-x" was skipped together with
  // its own.
  for (int index = -1; index < 4; ++index) AdConfigManager::Instance()->ClickButton(index);
  EXPECT_THAT(device->OpenedUrls(), ElementsAre("https://three.example"));

  server.Stop();
  // With the server stopped, the cache is the only source. The damaged a.png leaves button 0
  // without an icon, and b stays on button 1 instead of moving up.
  WriteText(options.folders.cache / "a.png", "damaged");
  EXPECT_EQ(Refill(kIcons, kLinks), "1");

  WriteText(folder / "config.json", "{}");
  // The emptied configuration changes nothing on the same day. After 24 * 3600 seconds away, the
  // second UpdateIcon takes it up and the icon goes.
  for (const char* expected : {"1", ""}) {
    AdConfigManager::Instance()->UpdateIcon();
    Step(3);
    EXPECT_EQ(Shown(), expected);
    Away(24 * 3600);
  }
}

TEST_F(IconTest, AnIconThatCannotBeCachedStillShows) {
  const platform::FileFault fault(platform::FileOperation::Write, "a.png");
  // The four backslashes become two in the JSON text and one in the file name. The first three
  // entries take the three buttons, so the missing one leaves button 2 bare and the last finds no
  // button.
  EXPECT_EQ(Refill("qbm:a," + server.Url("/back\\\\slash") + ",qbm:missing,qbm:b", "1,2,3,4"), "01");
  EXPECT_TRUE(std::filesystem::is_empty(options.folders.cache));
}

}  // namespace
}  // namespace Qb::Kivo
