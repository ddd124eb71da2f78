// A moment on the calendar with no time zone of its own, and the ways the game
// writes moments and durations. It counts ticks of 100 ns since 0001-01-01,
// the unit in which the clock record stores the server's time.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Qb::Kivo {

inline constexpr int64_t kMillisPerSecond = 1000;
inline constexpr int64_t kMillisPerMinute = 60 * kMillisPerSecond;
inline constexpr int64_t kMillisPerHour = 60 * kMillisPerMinute;
inline constexpr int64_t kMillisPerDay = 24 * kMillisPerHour;

struct CalendarFields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct DateTime {
  static constexpr int64_t kTicksPerMilli = 10'000;
  // From 0001-01-01 to 1970-01-01.
  static constexpr int64_t kUnixEpochMillis = 62'135'596'800'000;
  // From 0001-01-01 to the end of 9999.
  static constexpr int64_t kLastMillis = 315'537'897'599'999;

  int64_t Ticks = 0;

  // Both hold a value outside the years 1 to 9999 at the nearer end; stored times are not to be trusted.
  static DateTime FromMillis(int64_t sinceYearOne);
  static DateTime FromUnixMillis(int64_t since1970);
  static DateTime FromFields(const CalendarFields& fields);

  int64_t UnixMillis() const { return Ticks / kTicksPerMilli - kUnixEpochMillis; }
  CalendarFields Fields() const;
  // The last day of the month stands in for a day that the month does not have.
  DateTime AddMonths(int months) const;

  auto operator<=>(const DateTime&) const = default;
};

enum class DateStyle { ShortDate, ShortDateShortTime, ShortDateLongTime, MonthDay };

// `culture` is a locale name such as "ja-JP". Years are always written in full.
std::string FormatDateTime(DateTime moment, DateStyle style, std::string_view culture);
// With a pattern such as "yyyyMMdd_HHmmss".
std::string FormatDateTime(DateTime moment, std::string_view pattern, std::string_view culture);

namespace Util {

// "2024/05/09 14:30:26"
std::string ConvertDateTimeToDayStringYYYYMMDDhhmmss(DateTime _day);
// "20240509_14_30_26"
std::string ConvertDayStringUnderYYYYMMDDhhmmss(DateTime _day);
// " 1d 01：01：01", and with `_addcount` the seconds in brackets after it.
std::string ConvertSecondToTimeStringhhmmss(int64_t _time, bool _addcount = false);
// "1時間1分"; seconds only below a minute.
std::string ConvertSecondToTimeStringHMSCustom(int64_t _time, bool _addcount = false);

}  // namespace Util
}  // namespace Qb::Kivo
