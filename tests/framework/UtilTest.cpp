/*
 * Checks free helper functions and small pools on plain values, without an engine world. Most
 * tests are tables or single calls whose expected values pin down edge cases. The draw and pool
 * tests also watch state that outlives a call: the global generator, the pool's counts and the
 * lists it lends out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "engine/Random.h"
#include "framework/local/Locale.h"
#include "framework/util/Bits.h"
#include "framework/util/DateTime.h"
#include "framework/util/Display.h"
#include "framework/util/Numbers.h"
#include "framework/util/QbObjectPool.h"
#include "framework/util/RandomDraws.h"
#include "framework/util/Text.h"

namespace Qb::Kivo {
namespace {

TEST(Util, AddressesBitsAcrossWordsAndNeverOutsideThem) {
  std::array<int32_t, 2> words{};
  // Bit 31 is the sign bit of the first word, which gives INT32_MIN, and bit 33 is bit 1 of the
  // second, which gives 2. 64 and -1 lie outside the 64 bits and change nothing.
  for (const int bit : {31, 33, 64, -1}) Util::BitOn(words, bit);
  EXPECT_THAT(words, testing::ElementsAre(INT32_MIN, 2));
  EXPECT_FALSE(Util::BitCheck(words, 64));
  EXPECT_FALSE(Util::CheckFlag(-33, words));
  Util::BitOff(words, 31);
  EXPECT_EQ(words[0], 0);
  EXPECT_TRUE(Util::BitCheck(int8_t{-128}, 7));
}

TEST(Util, RepeatsSeededDrawsWithoutDisturbingTheGame) {
  // A copy of the global generator, compared at the end to show that seeded draws do not advance
  // it.
  const engine::Random before = engine::Random::Global();
  engine::Random same(5);
  same.Range(0, 1000);
  // The second argument says which draw is wanted. The generator above has already made its first,
  // so its next one matches draw 2 of seed 5.
  EXPECT_EQ(Util::GetRandomRange(5, 2, 0, 1000), same.Range(0, 1000));
  // Zero draws give 0, even though 0 is outside the range of 7 to 10.
  EXPECT_EQ(Util::GetRandomRange(5, 0, 7, 10), 0);
  EXPECT_EQ(engine::Random::Global(), before);
}

TEST(Util, Measures) {
  // The second value is the very next float after 1, while 1000.001f is about 16 float steps away
  // from 1000.
  EXPECT_TRUE(Util::ApproximatelyEqual(1.f, 1.0000001f));
  EXPECT_FALSE(Util::ApproximatelyEqual(1000.f, 1000.001f));
  EXPECT_FLOAT_EQ(Util::GetDisplayPixelRequiredTargetSize(5), 80);
  EXPECT_FLOAT_EQ(Util::AngleDegreeSignVector2({1, 0}, {0, 2}), -90);
  // The two vectors are opposite, so their cosine is -1. Rounding can push such a cosine slightly
  // past -1, where acos gives NaN, so many lengths are tried.
  for (float x = 0.1f; x < 2; x += 0.1f)
    EXPECT_NEAR(Util::AngleVector2({x, 0.3f}, {-x, -0.3f}), std::numbers::pi, 1e-3);
}

TEST(Util, ShapesTexts) {
  // Half of full colour is 127.5 and is cut to 7F, not rounded up. A lone > or < is no tag and
  // stays. 3725 seconds are 1 hour, 2 minutes and 5 seconds, and 90,061 are a day of 86,400 plus
  // 3,661. The custom form leaves out parts that are zero, as the seconds of 3660.
  const std::pair<std::string, std::string_view> cases[] = {
      {Util::ConvertColorText("Hi", engine::Color{1, 0.5f, 0, 1}), "<color=#FF7F00FF>Hi</color>"},
      {Util::CreateNonRichText("<b>x</b>y > 1 < 2"), "xy > 1 < 2"},
      {Util::ConvertSeparator_1000(1'234'567), "1,234,567"},
      {Util::ConvertSeparator_1000(-1000), "-1000"},
      {Util::HanToZenNum("a1す"), "a１す"},
      {Util::ZenToHanAlpha("Ａｚ１"), "Az１"},
      {Util::ConvertSecondToTimeStringhhmmss(3725), " 1：02：05"},
      {Util::ConvertSecondToTimeStringhhmmss(90'061, true), " 1d 01：01：01[90061]"},
      {Util::ConvertSecondToTimeStringHMSCustom(3660), "1時間1分"},
      {Util::ConvertSecondToTimeStringHMSCustom(59), "59秒"},
      {Util::ConvertDayStringUnderYYYYMMDDhhmmss(DateTime::FromFields({2024, 2, 29, 4, 5, 6})), "20240229_04_05_06"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
  EXPECT_TRUE(Util::IsNullOrWhiteSpace(" \t\u3000"));
  EXPECT_FALSE(Util::IsNullOrWhiteSpace(" す"));
}

TEST(Util, PoolsHandBackWhatWasReleased) {
  std::vector<std::string> log;
  QbObjectPool<std::string> pool([&](std::string& s) { log.push_back("get " + s); },
                                 [&](std::string& s) { log.push_back("release " + s); });
  auto first = pool.Get();
  *first = "a";
  const std::string* kept = first.get();
  pool.Release(std::move(first));
  // This handle goes away at the end of the line without a Release. The pool therefore still
  // counts it as active, and the next Get has to make a new, empty string.
  EXPECT_EQ(pool.Get().get(), kept);
  auto second = pool.Get();
  EXPECT_EQ(pool.countAll(), 2);
  EXPECT_EQ(pool.countActive(), 2);
  EXPECT_THAT(log, testing::ElementsAre("get ", "release a", "get a", "get "));

  auto list = QbListPool<char32_t>::Get();
  list->push_back(U'x');
  const auto* borrowed = list.get();
  QbListPool<char32_t>::Release(std::move(list));
  list = QbListPool<char32_t>::Get();
  EXPECT_EQ(list.get(), borrowed);
  // The same list comes back, but without the character pushed before its release.
  EXPECT_TRUE(list->empty());
}

TEST(Util, FindsTheAdvertisingRegion) {
  // The match is case-sensitive, so JP is found and jp is not. A code without a region, such as
  // KR, gives an empty string.
  const std::pair<const char*, const char*> cases[] = {{"DE", "eu"}, {"KY", "eu"}, {"JP", "ja"},
                                                       {"jp", ""},   {"UM", "us"}, {"SG", "tw"},
                                                       {"CN", "cn"}, {"KR", ""},   {"", ""}};
  for (const auto& [country, region] : cases) EXPECT_EQ(LocalApplication::Locale::GetAdLocale(country).locale, region);
}

}  // namespace
}  // namespace Qb::Kivo
