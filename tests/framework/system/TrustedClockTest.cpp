/*
 * Checks the time that System reports while the test moves the device clock and feeds in server
 * times, then its stored record, deep links and date texts. System is used through static members,
 * so a test that needs its state calls Start first, which restarts the engine and adds a new
 * component. HearFromServer then sets the time that later readings are held to, Away moves the
 * device clock, and Now returns the time with its result bits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/locale/LocaleManager.h"
#include "framework/system/QbLib_System.h"
#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

using support::kStartTimeMs;
using System = QbLib_System;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// Frames pass while the game goes away and comes back.
MATCHER_P2(Reads, time, bits, "") { return std::abs(arg.time - time) < kMillisPerSecond && arg.resultBit == bits; }

class TrustedClock : public support::EngineTest {
 protected:
  void Start() {
    Restart();
    Top().AddChild("Managers").Add<System>();
  }
  static void HearFromServer(int64_t time) {
    // The setter takes ticks of local time, so the Unix time is shifted to the time zone before it
    // becomes ticks.
    System::SetProtectLastResponseDateTimeTicks(
        DateTime::FromUnixMillis(System::ConvertCurrentTimeMillisToTimezoneLocalTime(time)).Ticks);
  }
  static ProtectSupportTimeResult Now() { return System::currentTimeMillisProtectSupportResult(); }

  const std::filesystem::path record = DataFile("ejroewrisq7ba.sav");
};

TEST_F(TrustedClock, StaysNearTheBuildTimeUntilALaterServerTimeComes) {
  DeviceClock().SetTimeZone("Asia/Tokyo");
  Start();
  EXPECT_EQ(std::filesystem::file_size(record), 256u);
  // The device clock stands in 2026, so with no server time it is held down to this moment in 2024
  // and flagged.
  EXPECT_THAT(Now(), Reads(*platform::ParseIsoTime("2024-05-16T05:30:26Z"), NetworkTimeThanAfter));

  // A server time earlier than the build time is ignored, so the protection stays off.
  HearFromServer(*platform::ParseIsoTime("2024-01-01T00:00:00Z"));
  EXPECT_FALSE(System::IsProtectLastResponseDateTimeTicksEnabled());

  HearFromServer(kStartTimeMs);
  Start();
  // After a restart the last server time takes the place of the build time.
  EXPECT_EQ(System::currentTimeMillisBuildTime(), kStartTimeMs);
  EXPECT_THAT(Now(), Reads(kStartTimeMs, 0));
}

TEST_F(TrustedClock, CountsAClockSetBackAndHoldsTheTime) {
  Start();
  HearFromServer(kStartTimeMs);
  Away(0);
  Away(-kHour);
  EXPECT_EQ(System::protectErrorCount, 1);
  EXPECT_THAT(Now(), Reads(kStartTimeMs, PastTime));

  Start();
  // The restart forgives nothing: an hour back and half an hour forward leave the clock 30 minutes
  // behind, so the time is still held. The next hour puts it 30 minutes ahead, and time runs
  // again.
  Away(kHour / 2);
  EXPECT_THAT(Now(), Reads(kStartTimeMs, PastTime));
  Away(kHour);
  EXPECT_THAT(Now(), Reads(kStartTimeMs + kMillisPerHour / 2, 0));
  EXPECT_EQ(System::protectErrorCount, 1);
}

TEST_F(TrustedClock, KeepsWithinADayBeforeAndAWeekAfterTheServer) {
  Start();
  HearFromServer(kStartTimeMs);
  Away(30 * kDay);
  EXPECT_THAT(Now(), Reads(kStartTimeMs + 7 * kMillisPerDay, NetworkTimeThanAfter));

  // The device stands at day 30, ten days behind this server time, so the reading rises to one day
  // before it: 40 - 1 = 39.
  HearFromServer(kStartTimeMs + 40 * kMillisPerDay);
  EXPECT_THAT(Now(), Reads(kStartTimeMs + 39 * kMillisPerDay, NetworkTimeThanAgo));
}

TEST_F(TrustedClock, TakesEachStoredFieldFromTwoCopiesThatAgree) {
  Start();
  System::protectErrorCount = 5;
  System::protectRepairCount = 6;
  System::SaveLoadProtectSupportTime(true);

  std::string bytes = support::ReadText(record);
  // Copies are 64 bytes apart and fields 8 bytes. The mask differs by copy (1, 2, 3), so damaged
  // copies never agree with each other by chance.
  const auto damage = [&](int copy, int field) { bytes[copy * 64 + field * 8 + 1] ^= static_cast<char>(copy + 1); };
  // Of the four copies in 256 bytes, 1 and 3 still agree on field 2, so the 5 survives. Field 3 is
  // left whole in one copy only, which is not enough, and reads as 0.
  for (const int copy : {0, 2}) damage(copy, 2);
  for (const int copy : {0, 1, 2}) damage(copy, 3);
  support::WriteText(record, bytes);

  System::SaveLoadProtectSupportTime(false);
  EXPECT_EQ(System::protectErrorCount, 5);
  EXPECT_EQ(System::protectRepairCount, 0);
}

TEST_F(TrustedClock, HoldsALaunchLinkAndAnnouncesLaterOnes) {
  options.launchLink = "vexaqu-kivora://invite/first";
  Start();
  EXPECT_EQ(System::deeplinkData, "first");

  std::vector<std::string> seen;
  System::SetDeepLinkAction([&] { seen.push_back(System::deeplinkData); });
  // The text after the last slash is kept, or the whole link if it has none. A blank link keeps
  // the old data but still calls the action, hence "second" twice.
  for (const char* link : {"vexaqu-kivora://invite/second", "  ", "bare", "ends/"}) System::OnDeepLinkActivated(link);
  EXPECT_THAT(seen, testing::ElementsAre("second", "second", "bare", ""));

  options.launchLink.clear();
  Start();
  // The old action refers to the local list, so it must not outlive the restart.
  EXPECT_FALSE(System::deepLinkAction);
}

TEST_F(TrustedClock, WritesDatesInTheGamesLanguage) {
  auto& locale = Top().AddChild("Locale").Add<LocaleManager>();
  const int64_t afternoon = kStartTimeMs + 6 * kMillisPerHour + 5 * kMillisPerSecond;
  EXPECT_EQ(System::ConvertToDateString(afternoon), "3/1/2026");
  EXPECT_EQ(System::ConvertToDateAndTimeString(afternoon, true), "3/1/2026 3:00:05 PM");
  EXPECT_EQ(System::ConvertToDateAndTimeString(afternoon, "yyyyMMdd_HHmmss", true), "20260301_150005");

  locale.SetLocaleLanguage(eLocaleLanguage::JP, true, false);
  EXPECT_EQ(System::ConvertToDateAndTimeString(afternoon, true), "2026/03/01 15:00:05");
  EXPECT_EQ(System::ConvertToCultureDateTimeString(afternoon, true), "3/1/2026 3:00 PM");
  // A time from a damaged file
  EXPECT_EQ(System::ConvertToDateString(INT64_MAX), "9999/12/31");
  // The year is not padded to four digits, while month and day are.
  EXPECT_EQ(System::ConvertToDateString(INT64_MIN), "1/01/01");
  // The formatters are kept, each for its own language.
  locale.SetLocaleLanguage(eLocaleLanguage::EN, true, false);
  EXPECT_EQ(System::ConvertToDateAndTimeString(afternoon, true), "3/1/2026 3:00:05 PM");
}

TEST(Calendar, MovesByMonthsAndStaysAfter1970) {
  const auto at = [](const char* text) { return *platform::ParseIsoTime(text); };
  // 31 January has no match in February. Held to the 29th, plus a day, it gives 1 March; running
  // over into March would give the 3rd.
  EXPECT_EQ(System::AddJavaTime(at("2024-01-31T10:00:00Z"), 0, 1, 1, 0, 0, 5), at("2024-03-01T10:00:05Z"));
  // Five years back would be 1966. Only the year is raised to 1970; month and day stay.
  EXPECT_EQ(System::AddJavaTime(at("1971-06-01T00:00:00Z"), -5, 0, 0, 0, 0, 0), at("1970-06-01T00:00:00Z"));
}

}  // namespace
}  // namespace Qb::Kivo
