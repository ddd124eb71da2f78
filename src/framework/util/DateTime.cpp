/*
 * Converts DateTime values to and from calendar fields and writes them as text. Calendar
 * arithmetic runs in std::chrono on milliseconds since 1970, and its results return through
 * FromMillis, which clamps them. Localised text takes two steps through ICU: style and locale give
 * a pattern, then pattern and locale give a formatter, both cached per thread and so without a
 * lock. The fixed layouts at the end bypass ICU.
 */
#include "framework/util/DateTime.h"

#include <fmt/format.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

namespace Qb::Kivo {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::milliseconds>;

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kDaysPerYear = 365;

// Ticks below a whole millisecond are lost here, so even AddMonths(0) drops them.
Moment ToMoment(DateTime value) { return Moment(chrono::milliseconds(value.UnixMillis())); }
DateTime FromMoment(Moment moment) { return DateTime::FromUnixMillis(moment.time_since_epoch().count()); }

icu::Locale ToLocale(std::string_view culture) { return icu::Locale::createCanonical(std::string(culture).c_str()); }

icu::UnicodeString MonthDayPattern(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  // "MMMMd" is a skeleton, not a finished pattern: ICU arranges the full month name and the day in
  // the locale's own order.
  return U_SUCCESS(status) ? patterns->getBestPattern(u"MMMMd", status) : icu::UnicodeString();
}

icu::UnicodeString BuildPattern(DateStyle style, const icu::Locale& locale) {
  if (style == DateStyle::MonthDay) return MonthDayPattern(locale);
  using icu::DateFormat;
  // The medium time already shows seconds; ICU's long one would add a time zone, which a DateTime
  // does not have.
  const auto time = style == DateStyle::ShortDate            ? DateFormat::kNone
                    : style == DateStyle::ShortDateShortTime ? DateFormat::kShort
                                                             : DateFormat::kMedium;
  const std::unique_ptr<DateFormat> format(DateFormat::createDateTimeInstance(DateFormat::kShort, time, locale));
  // Stays empty if ICU returns no format or one without a pattern. In ICU a single y writes the
  // whole year and yy only two digits, so "M/d/yy, h:mm" leaves here as "M/d/y h:mm".
  icu::UnicodeString pattern;
  if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);
  // The comma takes room that a photo's caption lacks, and our fonts have no narrow space.
  return pattern.findAndReplace(u"yy", u"y").findAndReplace(u",", u"").findAndReplace(u"\u202f", u" ");
}

// Making a formatter takes far longer than using one, and a list may show a hundred dates, so each thread keeps the
// few that it has made.
constexpr size_t kMostKept = 32;

icu::UnicodeString PatternOf(DateStyle style, const icu::Locale& locale) {
  thread_local std::map<std::pair<DateStyle, std::string>, icu::UnicodeString> kept;
  // Clearing must come before the insertion, or it would destroy the entry about to be used. A
  // full cache is emptied even when the key is in it.
  if (kept.size() >= kMostKept) kept.clear();
  const auto [entry, isNew] = kept.try_emplace({style, locale.getName()});
  if (isNew) entry->second = BuildPattern(style, locale);
  return entry->second;
}

std::unique_ptr<icu::SimpleDateFormat> MakeFormat(const icu::UnicodeString& pattern, const icu::Locale& locale) {
  // ICU calls do nothing once the status holds a failure, so one check after the last call covers
  // them all.
  UErrorCode status = U_ZERO_ERROR;
  auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  // GMT keeps the device's time zone from shifting the moment. Setting this calendar also
  // overrides a locale's own, such as the Buddhist one for Thai, so that years agree with Fields.
  icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), locale, status);
  // Gregorian all the way back, as DateTime counts.
  calendar.setGregorianChange(static_cast<UDate>(DateTime{}.UnixMillis() - kMillisPerDay), status);
  if (U_FAILURE(status)) return nullptr;
  format->setCalendar(calendar);
  return format;
}

std::string Format(DateTime moment, const icu::UnicodeString& pattern, const icu::Locale& locale) {
  thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<icu::SimpleDateFormat>> kept;
  if (kept.size() >= kMostKept) kept.clear();
  std::string key;
  const auto [entry, isNew] = kept.try_emplace({pattern.toUTF8String(key), locale.getName()});
  if (isNew) entry->second = MakeFormat(pattern, locale);
  // A failed formatter is cached as null, so the same pair keeps giving an empty text until the
  // cache is cleared.
  if (!entry->second) return {};
  icu::UnicodeString formatted;
  std::string text;
  return entry->second->format(static_cast<UDate>(moment.UnixMillis()), formatted).toUTF8String(text);
}

}  // namespace

DateTime DateTime::FromMillis(int64_t sinceYearOne) {
  // Clamping first keeps the multiplication in range: the largest product is about 3.16e18, and
  // int64_t holds 9.22e18.
  return {std::clamp<int64_t>(sinceYearOne, 0, kLastMillis) * kTicksPerMilli};
}

DateTime DateTime::FromUnixMillis(int64_t since1970) {
  // The min keeps the addition from overflowing. It cuts no valid time, because kLastMillis counts
  // from year 1 and so exceeds every valid count from 1970.
  return FromMillis(std::min(since1970, kLastMillis) + kUnixEpochMillis);
}

DateTime DateTime::FromFields(const CalendarFields& fields) {
  // The month must be 1 to 12, but a day past the month's end rolls over: 31 April becomes 1 May.
  const chrono::sys_days day = chrono::year(fields.year) / fields.month / fields.day;
  return FromMoment(day + chrono::hours(fields.hour) + chrono::minutes(fields.minute) + chrono::seconds(fields.second));
}

CalendarFields DateTime::Fields() const {
  // Rounding down matters before 1970, where the count is negative: -1 ms belongs to the day
  // before, at 23:59:59, and the time of day never goes negative.
  const auto day = chrono::floor<chrono::days>(ToMoment(*this));
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(ToMoment(*this) - day);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count())};
}

DateTime DateTime::AddMonths(int months) const {
  const auto day = chrono::floor<chrono::days>(ToMoment(*this));
  // Adding months leaves the day number alone, so 31 January 2024 plus one month is first 31
  // February, then 29 February. The time of day is added back afterwards.
  auto date = chrono::year_month_day(day) + chrono::months(months);
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return FromMoment(chrono::sys_days(date) + (ToMoment(*this) - day));
}

std::string FormatDateTime(DateTime moment, DateStyle style, std::string_view culture) {
  const icu::Locale locale = ToLocale(culture);
  return Format(moment, PatternOf(style, locale), locale);
}

std::string FormatDateTime(DateTime moment, std::string_view pattern, std::string_view culture) {
  return Format(moment, icu::UnicodeString::fromUTF8(pattern), ToLocale(culture));
}

namespace Util {

std::string ConvertDateTimeToDayStringYYYYMMDDhhmmss(DateTime _day) {
  // The names bind by position, so they depend on the member order of CalendarFields.
  const auto [year, month, day, hour, minute, second] = _day.Fields();
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::string ConvertDayStringUnderYYYYMMDDhhmmss(DateTime _day) {
  const auto [year, month, day, hour, minute, second] = _day.Fields();
  return fmt::format("{:04}{:02}{:02}_{:02}_{:02}_{:02}", year, month, day, hour, minute, second);
}

std::string ConvertSecondToTimeStringhhmmss(int64_t _time, bool _addcount) {
  // A year here is a flat 365 days: 31,626,061 seconds are 366 days and 3,661 seconds, written "
  // 1y 001d 01：01：01".
  const int64_t years = _time / kSecondsPerDay / kDaysPerYear;
  const int64_t days = _time / kSecondsPerDay % kDaysPerYear;
  const int64_t hours = _time % kSecondsPerDay / kSecondsPerHour;
  std::string text = years > 0  ? fmt::format(" {}y {:03}d {:02}", years, days, hours)
                     : days > 0 ? fmt::format(" {}d {:02}", days, hours)
                                : fmt::format(" {}", hours);
  text += fmt::format("：{:02}：{:02}", _time % kSecondsPerHour / kSecondsPerMinute, _time % kSecondsPerMinute);
  if (_addcount) text += fmt::format("[{:03}]", _time);
  return text;
}

std::string ConvertSecondToTimeStringHMSCustom(int64_t _time, bool /*_addcount*/) {
  const int64_t minutes = _time % kSecondsPerHour / kSecondsPerMinute;
  std::string text;
  // Hours are not split into days, so 90,061 gives "25時間1分". Seconds appear only if nothing else
  // was written: 3,605 gives "1時間", and 0 gives "0秒".
  if (_time >= kSecondsPerHour) text += fmt::format("{}時間", _time / kSecondsPerHour);
  if (minutes > 0) text += fmt::format("{}分", minutes);
  return text.empty() ? fmt::format("{}秒", _time % kSecondsPerMinute) : text;
}

}  // namespace Util
}  // namespace Qb::Kivo
