// The app's system object: the trusted clock, invitation links that reach the
// game, and dates as text. The trusted clock never runs behind its last stored
// time and stays within a day before and a week after the last server time, so
// moving the device's clock gains nothing. Times are ms since 1970 UTC.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/managers/SingletonComponent.h"
#include "framework/system/ResourcePacks.h"
#include "framework/util/DateTime.h"

namespace Qb::Kivo {

// Bits of ProtectSupportTimeResult::resultBit.
enum EProtectSupportTimeResult : int32_t {
  PastTime = 1,              // the device's clock is behind the trusted time
  NetworkTimeThanAgo = 2,    // raised to a day before the anchor
  NetworkTimeThanAfter = 4,  // held at a week after the anchor
};

struct ProtectSupportTimeResult {
  int64_t time = 0;
  int32_t resultBit = 0;
};

class QbLib_System : public SingletonComponent<QbLib_System>, public ResourcePacks {
 public:
  static constexpr std::string_view protectSupportsaveFileName = "ejroewrisq7ba";

  // The state below is class-wide; it is cleared when the instance is destroyed.
  static inline std::function<void()> deepLinkAction;  // runs after each link
  static inline std::string deeplinkURL;
  static inline std::string deeplinkData;  // what follows the link's last "/"; it waits here until it is taken
  static inline bool m_isSuspended = false;
  static inline std::array<DateTime, 20> timeWatchLastTime{};
  static inline int64_t protectBaseUpdateTime = 0;  // the trusted time at the last start or resume
  static inline int64_t protectLastUpdateTime = 0;  // the device's time then
  static inline int64_t protectErrorCount = 0;      // roll-backs seen
  static inline int64_t protectRepairCount = 0;
  static inline int64_t protectLastResponseDateTimeTicks = 0;  // the server's time, as a local DateTime; 0 for none
  static inline bool protectErrorPopupFlag = false;
  static const DateTime DateTimeBuildTime;  // local time

  void OnCreate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;
  void OnLink(const std::string& address) override { OnDeepLinkActivated(address); }

  // --- The trusted clock

  static int64_t currentTimeMillisProtectSupport() { return currentTimeMillisProtectSupportResult().time; }
  static ProtectSupportTimeResult currentTimeMillisProtectSupportResult();
  // The anchor: the last server time, or the build time until there is a later one.
  static int64_t currentTimeMillisBuildTime();
  static bool IsProtectLastResponseDateTimeTicksEnabled();
  // Stores and saves the server's time: DateTime::FromUnixMillis(ConvertCurrentTimeMillisToTimezoneLocalTime(t)).Ticks.
  static void SetProtectLastResponseDateTimeTicks(int64_t ticks);
  // Moves the base up to now and saves. True, and the base stays, when the device's clock was set back.
  static bool UpdateProtectSupportTime();
  static std::string GetProtectBaseUpdateTimeString();
  static void ClearProtectData();
  // A load that cannot read the record starts it afresh.
  static void SaveLoadProtectSupportTime(bool save);

  // --- The device's clock. "Local" times are the wall clock's reading, counted as if it were UTC.

  static int64_t currentTimeMillis();
  static int64_t currentTimeMillisLocalMachineTime() { return currentTimeMillis(); }
  static int64_t currentTimeMillisPS4NetworkTime() { return currentTimeMillis(); }
  static int64_t currentTimeMillisLocalMachineToLocalTime();
  static int64_t currentTimeMillisPS4NetworkTimeToLocalTime() { return currentTimeMillisLocalMachineToLocalTime(); }
  static int64_t ConvertCurrentTimeMillisToTimezoneLocalTime(int64_t ms);

  // --- Dates as text. With `isJavaTime` a value counts from 1970, otherwise from the year 1.

  // In the game's language.
  static std::string ConvertToDateString(int64_t ms);
  static std::string ConvertToDateAndTimeString(int64_t ms, bool isJavaTime);
  static std::string ConvertToDateAndTimeString(DateTime time, bool isJavaTime);
  // In the device's culture.
  static std::string ConvertToDateAndTimeString(int64_t ms, std::string_view format, bool isJavaTime);
  static std::string ConvertToDateAndTimeString(DateTime time, std::string_view format, bool isJavaTime);
  static std::string ConvertToCultureDateTimeString(int64_t ms, bool isJavaTime);
  static std::string ConvertToCultureDateTimeString(DateTime time, bool isJavaTime);

  static DateTime ConvertTicksToDateTime(int64_t ms) { return DateTime::FromMillis(ms); }
  static DateTime ConvertJavaDateTimeToDateTime(DateTime time);
  // A result before 1970 is moved by whole years into 1970.
  static int64_t AddJavaTime(int64_t ms, int years, int months, int days, int hours, int minutes, int seconds);

  // --- Links

  // Takes the link that the game was started with.
  static void InitDeepLink();
  static void OnDeepLinkActivated(const std::string& url);
  static void ClearDeepLinkURL();
  static const std::string& GetDeepLinkURL() { return deeplinkURL; }
  static const std::string& GetDeepLinkDataString() { return deeplinkData; }
  static void SetDeepLinkAction(std::function<void()> action) { deepLinkAction = std::move(action); }

  // --- A stopwatch with 20 slots. The messages go nowhere.

  static void TimeWatchStart(int slot);
  static void TimeWatchNow(int /*slot*/, std::string_view /*message*/) {}
  static void TimeWatchNowAndNext(int slot, std::string_view /*message*/) { TimeWatchStart(slot); }
  // The seconds since the slot was started; starts it again.
  static double GetTimeWatchNowAndNext(int slot, std::string_view message);

 private:
  static void Initialize();
  static void OnSuspend() {}
  static void OnResume() { UpdateProtectSupportTime(); }
};

}  // namespace Qb::Kivo
