// The trusted clock and its record file.
#include <algorithm>

#include "framework/save/RecordFile.h"
#include "framework/save/SaveProtection.h"
#include "framework/system/QbLib_System.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

constexpr int64_t kWindowBefore = kMillisPerDay;
constexpr int64_t kWindowAfter = 7 * kMillisPerDay;
// Keeps the count of roll-backs bounded, so that adding one cannot overflow.
constexpr int64_t kMaxErrorCount = (int64_t{1} << 61) - 1;

// The record is four copies of eight words, the last three of them reserved.
constexpr int kWordsPerCopy = 8;
using RecordWords = std::array<int64_t, kWordsPerCopy * Util::protectSaveByteCount>;
// Stored records are read with it, so it must never change.
constexpr int64_t M = 0x5A3C'96E1'7B48'D2F0;

void Scramble(RecordWords& words) {
  // The shift binds tighter than the XOR, so each word gets M with one bit of its own flipped.
  // Applying it twice restores the words.
  for (size_t w = 0; w < words.size(); ++w) words[w] ^= int64_t{1} << w ^ M;
}

// The order here is the slot order within each stored copy; changing it would make existing
// records load into the wrong fields.
std::array<int64_t*, 5> RecordFields() {
  return {&QbLib_System::protectBaseUpdateTime, &QbLib_System::protectLastUpdateTime, &QbLib_System::protectErrorCount,
          &QbLib_System::protectRepairCount, &QbLib_System::protectLastResponseDateTimeTicks};
}

// Serves both directions. The fields are copied out and scrambled, the packer writes or replaces
// the words, and the result is unscrambled and read back. After a save the fields thus get their
// own values again, after a load the stored ones.
void LayOutRecord(RecordPacker& record) {
  const auto fields = RecordFields();
  RecordWords words{};
  for (size_t w = 0; w < words.size(); ++w) {
    // Word 10 is slot 2 of copy 1, the error count; slots 5 to 7 of each copy stay 0.
    if (w % kWordsPerCopy < fields.size()) words[w] = *fields[w % kWordsPerCopy];
  }
  Scramble(words);
  record.Field(words);
  Scramble(words);
  for (size_t field = 0; field < fields.size(); ++field) {
    *fields[field] = Util::FirstAgreeingCopy([&](int copy) { return words[copy * kWordsPerCopy + field]; }).value_or(0);
  }
}

platform::Clock& DeviceClock() { return platform::Platform::Get().GetClock(); }

int64_t LocalToUtcMillis(DateTime local) { return DeviceClock().ToUtcMs(local.UnixMillis()); }

}  // namespace

const DateTime QbLib_System::DateTimeBuildTime = DateTime::FromFields({2024, 5, 9, 14, 30, 26});

// The base lifts the time first, then the window around the anchor limits it. The bits describe
// the time before clamping: a device 30 days past the anchor yields the anchor plus 7 days and bit
// 4. If the base is also ahead of the device, bit 1 is added.
ProtectSupportTimeResult QbLib_System::currentTimeMillisProtectSupportResult() {
  const int64_t now = currentTimeMillis();
  const int64_t anchor = currentTimeMillisBuildTime();
  const int64_t time = std::max(now, protectBaseUpdateTime);
  int32_t bits = now < protectBaseUpdateTime ? PastTime : 0;
  if (time < anchor - kWindowBefore) bits |= NetworkTimeThanAgo;
  if (time > anchor + kWindowAfter) bits |= NetworkTimeThanAfter;
  return {std::clamp(time, anchor - kWindowBefore, anchor + kWindowAfter), bits};
}

int64_t QbLib_System::currentTimeMillisBuildTime() {
  return LocalToUtcMillis(IsProtectLastResponseDateTimeTicksEnabled() ? DateTime{protectLastResponseDateTimeTicks}
                                                                      : DateTimeBuildTime);
}

bool QbLib_System::IsProtectLastResponseDateTimeTicksEnabled() {
  return protectLastResponseDateTimeTicks > DateTime::FromUnixMillis(LocalToUtcMillis(DateTimeBuildTime)).Ticks;
}

void QbLib_System::SetProtectLastResponseDateTimeTicks(int64_t ticks) {
  protectLastResponseDateTimeTicks = ticks;
  SaveLoadProtectSupportTime(true);
}

// Detects a roll-back against the device's own last reading, not against the base. With a last
// reading of 10:00 and a clock at 9:00, the count goes up and the base stays, but 9:00 becomes the
// reading that the next call compares with.
bool QbLib_System::UpdateProtectSupportTime() {
  const int64_t now = currentTimeMillis();
  const bool rolledBack = now < protectLastUpdateTime;
  if (rolledBack) {
    // Clamping before the addition keeps the result from 0 up to the maximum, even if the loaded
    // count was out of range.
    protectErrorCount = std::clamp<int64_t>(protectErrorCount, -1, kMaxErrorCount - 1) + 1;
  } else {
    protectBaseUpdateTime = currentTimeMillisProtectSupport();
  }
  protectLastUpdateTime = now;
  SaveLoadProtectSupportTime(true);
  // Can be set without a new roll-back: if the clock moved on from 9:00 to 9:30 while the base is
  // 10:00, the device is still behind.
  if (currentTimeMillis() < protectBaseUpdateTime) protectErrorPopupFlag = true;
  return rolledBack;
}

void QbLib_System::ClearProtectData() {
  for (int64_t* field : RecordFields()) *field = 0;
}

void QbLib_System::SaveLoadProtectSupportTime(bool save) {
  // Cleared first, so that values from before cannot outlive a load that fails.
  if (!save) ClearProtectData();
  // Written again with the next change; the game runs on without it meanwhile.
  static_cast<void>(SaveLoadRecordFile(save, protectSupportsaveFileName, sizeof(RecordWords), LayOutRecord));
}

int64_t QbLib_System::currentTimeMillis() { return DeviceClock().NowMs(); }

int64_t QbLib_System::currentTimeMillisLocalMachineToLocalTime() { return DeviceClock().LocalNowMs(); }

int64_t QbLib_System::ConvertCurrentTimeMillisToTimezoneLocalTime(int64_t ms) {
  return DeviceClock().ToLocalMs(DateTime::FromUnixMillis(ms).UnixMillis());
}

void QbLib_System::TimeWatchStart(int slot) {
  // at() throws for a slot outside 0 to 19.
  timeWatchLastTime.at(slot) = DateTime::FromUnixMillis(currentTimeMillisLocalMachineToLocalTime());
}

double QbLib_System::GetTimeWatchNowAndNext(int slot, std::string_view /*message*/) {
  const DateTime start = timeWatchLastTime.at(slot);
  TimeWatchStart(slot);
  // Converted to double before dividing, so 1500 ms gives 1.5. The readings come from the wall
  // clock, so a clock change in between shows in the result.
  return static_cast<double>(timeWatchLastTime[slot].UnixMillis() - start.UnixMillis()) / kMillisPerSecond;
}

}  // namespace Qb::Kivo
