/*
 * Time is kept as milliseconds since 1970 in UTC, and the rest is derived from that count. Clock
 * reads it from the system or from a set value plus what has been advanced since, and shifts it by
 * ICU's zone rules for local time. The free functions turn it into ISO and HTTP text and back, and
 * a text they cannot read gives no value.
 */
#include "platform/Clock.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <unicode/timezone.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

std::tm ToCalendar(int64_t utcMs) { return fmt::gmtime(std::chrono::floor<seconds>(milliseconds(utcMs)).count()); }

}  // namespace

struct Clock::Zone {
  std::unique_ptr<icu::TimeZone> rules{icu::TimeZone::createDefault()};

  int64_t OffsetMs(int64_t timeMs, bool isLocal) const {
    int32_t standard = 0, daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    rules->getOffset(static_cast<UDate>(timeMs), isLocal, standard, daylight, status);
    return standard + daylight;
  }
};

Clock::Clock() : zone(std::make_unique<Zone>()) {}
Clock::~Clock() = default;

int64_t Clock::NowMs() const {
  // Seconds are summed unrounded and rounded only here: sixty steps of 1/60 s give 1000 ms, where
  // rounding each to 17 ms would give 1020.
  if (setMs) return *setMs + std::llround(advancedSeconds * 1000);
  return std::chrono::floor<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::Set(int64_t utcMs) {
  setMs = utcMs;
  advancedSeconds = 0;
}

void Clock::Advance(double seconds) { advancedSeconds += seconds; }

void Clock::SetTimeZone(std::string_view name) {
  zone->rules.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(std::string(name))));
}

std::string Clock::TimeZoneName() const {
  icu::UnicodeString id;
  std::string name;
  return zone->rules->getID(id).toUTF8String(name);
}

int64_t Clock::ToLocalMs(int64_t utcMs) const { return utcMs + zone->OffsetMs(utcMs, false); }
int64_t Clock::ToUtcMs(int64_t localMs) const { return localMs - zone->OffsetMs(localMs, true); }

std::optional<int64_t> ParseIsoTime(std::string_view text) {
  const std::string terminated(text);
  std::tm calendar{};
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &calendar);
  if (!rest) return std::nullopt;
  int fractionMs = 0;
  if (*rest == '.') {
    int weight = 100;
    // The weight runs 100, 10, 1, 0, so digits after the third count for nothing: ".1239" gives
    // 123.
    for (++rest; *rest >= '0' && *rest <= '9'; ++rest, weight /= 10) fractionMs += (*rest - '0') * weight;
  }
  if (std::string_view(rest) != "Z") return std::nullopt;
  return int64_t{timegm(&calendar)} * 1000 + fractionMs;
}

std::string FormatIsoTime(int64_t utcMs) {
  // The remainder of a negative time is negative, so it is lifted to match ToCalendar's rounding
  // down: -1 gives 23:59:59 and .999.
  const int64_t fractionMs = (utcMs % 1000 + 1000) % 1000;
  const std::tm calendar = ToCalendar(utcMs);
  return fmt::format("{:04}-{:%m-%dT%H:%M:%S}{}Z", calendar.tm_year + 1900, calendar,
                     fractionMs ? fmt::format(".{:03}", fractionMs) : "");
}

std::optional<int64_t> ParseHttpDate(std::string_view text) {
  const time_t time = curl_getdate(std::string(text).c_str(), nullptr);
  // Failure is -1, so dates before 1970 are refused with it.
  if (time < 0) return std::nullopt;
  return int64_t{time} * 1000;
}

std::string FormatHttpDate(int64_t utcMs) { return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", ToCalendar(utcMs)); }

}  // namespace platform
