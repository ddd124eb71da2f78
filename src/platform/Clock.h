// The device's wall clock and time zone. It follows the system until someone sets it; from then on it moves only
// when it is advanced, which the engine does by one frame's time a step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clock {
 public:
  Clock();
  ~Clock();

  // Milliseconds since 1970-01-01 00:00 UTC.
  int64_t NowMs() const;

  void Set(int64_t utcMs);
  // Does nothing while the clock follows the system. A negative time sets it back.
  void Advance(double seconds);

  // An IANA name such as "Asia/Tokyo". Until one is set, the system's zone holds.
  void SetTimeZone(std::string_view name);
  std::string TimeZoneName() const;

  // Local times are the wall clock's reading, counted from 1970-01-01 00:00 as if it were UTC.
  int64_t ToLocalMs(int64_t utcMs) const;
  int64_t ToUtcMs(int64_t localMs) const;
  int64_t LocalNowMs() const { return ToLocalMs(NowMs()); }

 private:
  struct Zone;

  std::unique_ptr<Zone> zone;
  std::optional<int64_t> setMs;
  double advancedSeconds = 0;
};

// "2026-03-01T09:00:00Z" to milliseconds since 1970 and back. Fractions of a second are written only if there are any.
std::optional<int64_t> ParseIsoTime(std::string_view text);
std::string FormatIsoTime(int64_t utcMs);

// "Sun, 01 Mar 2026 09:00:00 GMT" to milliseconds since 1970 and back.
std::optional<int64_t> ParseHttpDate(std::string_view text);
std::string FormatHttpDate(int64_t utcMs);

}  // namespace platform
