/*
 * Checks how settings are loaded from a TOML file, how POSIX locale names are read and how times
 * are converted. The settings tests write s.toml into a temporary folder and load it from there,
 * while the locale and clock tests work on values alone.
 */
#include "platform/Settings.h"

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/Environment.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(SettingsTest, OverridesKeyByKeyAndFindsPathsFromTheFile) {
  const support::TempFolder folder;
  support::WriteText(folder / "s.toml",
                     "[transfer]\nstore = 'codes'\n[config]\nsource = 'https://a.example/c'\n[pages]\nstore = ''");
  const Settings settings = Settings::Load(folder / "s.toml");
  // A relative path counts from the folder of the settings file, not from the working directory.
  // The address below is left as it is.
  EXPECT_EQ(settings.transfer.store, folder / "codes");
  EXPECT_EQ(settings.config.source, "https://a.example/c");
  EXPECT_EQ(settings.pages.store, "");
  // Setting one key of [transfer] must not reset its neighbours, which keep their defaults.
  EXPECT_EQ(settings.transfer.key, Settings().transfer.key);
}

TEST(SettingsTest, NamesWhatIsWrongWithoutShowingTheValue) {
  // Each pair holds the text of a file and a part of the complaint it must cause. SECRET stands in
  // the place of a value, so the check below can demand that no message repeats it, not even for
  // the syntax error in the last pair.
  const std::pair<const char*, const char*> cases[] = {
      {"[save]\npassword = 'SECRET'", "save.password: expected 25"},
      {"[link]\nkey = 'SECRET!!!!!!!!!!!!!!!!=='", "link.key: expected the Base64"},
      {"[pages]\nlegal = 'file:///SECRET'", "pages.legal: expected an http"},
      {"[twitter]\nconsumer_key = 5", "twitter.consumer_key: expected a text"},
      {"[save]\npasword = 'SECRET'", "save.pasword: unknown key; expected one of save.password, save.salt"},
      {"saves = 'SECRET'", "saves: unknown key; expected one of save, link,"},
      {"[save]\npassword = SECRET", "line 2"},
  };
  const support::TempFolder folder;
  for (const auto& [text, complaint] : cases) {
    support::WriteText(folder / "s.toml", text);
    EXPECT_THAT(
        [&] { Settings::Load(folder / "s.toml"); },
        testing::ThrowsMessage<StartError>(AllOf(HasSubstr("s.toml"), HasSubstr(complaint), Not(HasSubstr("SECRET")))));
  }
}

TEST(UserLocaleTest, ReadsPosixNames) {
  // The encoding after the dot and the modifier after the @ are dropped, so "fr_BE@euro" becomes
  // "fr_BE". An unknown language keeps its name, and Chinese is told apart by its region.
  const std::array<const char*, 3> cases[] = {
      {"ja_JP.UTF-8", "ja_JP", "Japanese"},     {"C.UTF-8", "en", "English"},
      {"zh_TW", "zh_TW", "ChineseTraditional"}, {"zh_CN.GBK", "zh_CN", "ChineseSimplified"},
      {"fr_BE@euro", "fr_BE", "French"},        {"qq", "qq", "Unknown"}};
  for (const auto& [posix, name, language] : cases) {
    EXPECT_EQ(UserLocale::Parse(posix).Name(), name);
    EXPECT_EQ(UserLocale::Parse(posix).LanguageName(), language);
  }
}

TEST(ClockTest, ConvertsWithTheZonesOffsetAtThatInstant) {
  constexpr int64_t kHour = 3'600'000;
  Clock clock;
  clock.SetTimeZone("Europe/Paris");
  // Paris is one hour ahead of UTC on the first date and two hours on the second, so an offset
  // fixed once would fail one of the checks. The fraction .25 is 250 ms.
  const int64_t winter = *ParseIsoTime("2026-03-01T09:00:00Z"), summer = *ParseIsoTime("2026-07-01T09:00:00.25Z");
  EXPECT_EQ(clock.ToLocalMs(winter), winter + kHour);
  EXPECT_EQ(clock.ToUtcMs(summer + 2 * kHour), summer);
  EXPECT_EQ(FormatIsoTime(summer), "2026-07-01T09:00:00.250Z");
  EXPECT_EQ(FormatHttpDate(winter), "Sun, 01 Mar 2026 09:00:00 GMT");
  // An HTTP date holds whole seconds, so only a time without a fraction survives this round trip.
  EXPECT_EQ(ParseHttpDate(FormatHttpDate(winter)), winter);
  EXPECT_FALSE(ParseHttpDate("soon"));

  clock.Set(winter);
  // 216,000 frames of 1/60 s make one hour. Cutting each frame to 16 whole milliseconds would end
  // 144 s short, so the remainder has to be carried along.
  for (int frame = 0; frame < 60 * 3600; ++frame) clock.Advance(1.0 / 60);
  EXPECT_EQ(clock.NowMs(), winter + kHour);
}

}  // namespace
}  // namespace platform
