// Dates as text, and calendar arithmetic.
#include "framework/locale/LocaleManager.h"
#include "framework/system/QbLib_System.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

constexpr int kEpochYear = 1970;
constexpr int kMonthsPerYear = 12;

std::string GameCulture() { return LocaleManager::GetCultureInfo(LocaleManager::EffectiveLanguage()); }
std::string DeviceCulture() { return platform::Platform::Get().GetLocale().Name(); }

// The two overloads settle where a value counts from, so that the formatting below deals with one
// kind of DateTime only.
DateTime Moment(DateTime time, bool isJavaTime) {
  return isJavaTime ? QbLib_System::ConvertJavaDateTimeToDateTime(time) : time;
}

DateTime Moment(int64_t ms, bool isJavaTime) {
  return isJavaTime ? DateTime::FromUnixMillis(ms) : DateTime::FromMillis(ms);
}

}  // namespace

std::string QbLib_System::GetProtectBaseUpdateTimeString() {
  // The base is UTC and is turned into local time first; the result still counts from 1970, hence
  // true.
  return ConvertToCultureDateTimeString(ConvertCurrentTimeMillisToTimezoneLocalTime(protectBaseUpdateTime), true);
}

// No time zone is applied here, so a caller who wants the player's wall clock must pass local
// milliseconds.
std::string QbLib_System::ConvertToDateString(int64_t ms) {
  return FormatDateTime(DateTime::FromUnixMillis(ms), DateStyle::ShortDate, GameCulture());
}

std::string QbLib_System::ConvertToDateAndTimeString(int64_t ms, bool isJavaTime) {
  // Moment has already settled the starting year; passing true here would shift the date a second
  // time.
  return ConvertToDateAndTimeString(Moment(ms, isJavaTime), false);
}

std::string QbLib_System::ConvertToDateAndTimeString(DateTime time, bool isJavaTime) {
  return FormatDateTime(Moment(time, isJavaTime), DateStyle::ShortDateLongTime, GameCulture());
}

std::string QbLib_System::ConvertToDateAndTimeString(int64_t ms, std::string_view format, bool isJavaTime) {
  return ConvertToDateAndTimeString(Moment(ms, isJavaTime), format, false);
}

std::string QbLib_System::ConvertToDateAndTimeString(DateTime time, std::string_view format, bool isJavaTime) {
  return FormatDateTime(Moment(time, isJavaTime), format, DeviceCulture());
}

std::string QbLib_System::ConvertToCultureDateTimeString(int64_t ms, bool isJavaTime) {
  return ConvertToCultureDateTimeString(Moment(ms, isJavaTime), false);
}

std::string QbLib_System::ConvertToCultureDateTimeString(DateTime time, bool isJavaTime) {
  return FormatDateTime(Moment(time, isJavaTime), DateStyle::ShortDateShortTime, DeviceCulture());
}

DateTime QbLib_System::ConvertJavaDateTimeToDateTime(DateTime time) {
  // Takes the distance from the year 1 as a distance from 1970: a DateTime of 0 ticks becomes 1
  // January 1970. Fractions of a millisecond are dropped.
  return DateTime::FromUnixMillis(time.Ticks / DateTime::kTicksPerMilli);
}

int64_t QbLib_System::AddJavaTime(int64_t ms, int years, int months, int days, int hours, int minutes, int seconds) {
  // Years and months go first because their length depends on the calendar; days and smaller units
  // have a fixed length and are added as milliseconds. One month and one day after 15 January is
  // thus 16 February.
  const DateTime day = DateTime::FromUnixMillis(ms).AddMonths(years * kMonthsPerYear).AddMonths(months);
  const DateTime moved = DateTime::FromUnixMillis(day.UnixMillis() + days * kMillisPerDay + hours * kMillisPerHour +
                                                  minutes * kMillisPerMinute + seconds * kMillisPerSecond);
  // A result in 1968 is moved up by 2 years, that is 24 months, and keeps its place within the
  // year; from 1970 on the shift is 0.
  return moved.AddMonths(std::max(kEpochYear - moved.Fields().year, 0) * kMonthsPerYear).UnixMillis();
}

}  // namespace Qb::Kivo
