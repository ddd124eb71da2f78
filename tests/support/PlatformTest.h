// A headless platform in a temporary folder, for code that needs files, settings or the clock but no engine.
// The clock stands at 2026-03-01 09:00 UTC, the zone is UTC and the language English.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/HeadlessPlatform.h"
#include "support/TempFolder.h"

namespace support {

inline constexpr int64_t kStartTimeMs = 1'772'355'600'000;

class PlatformTest : public testing::Test {
 protected:
  PlatformTest() { StartPlatform(); }

  // Starts anew with `options` as they now stand. The files stay, and so do the clock's time and zone.
  void StartPlatform() {
    const int64_t now = device ? device->GetClock().NowMs() : kStartTimeMs;
    const std::string zone = device ? device->GetClock().TimeZoneName() : "UTC";
    device.reset();
    device = std::make_unique<platform::HeadlessPlatform>(options, picture);
    device->GetClock().Set(now);
    device->GetClock().SetTimeZone(zone);
  }

  platform::Clock& DeviceClock() { return device->GetClock(); }
  std::filesystem::path DataFile(std::string_view name) const { return options.folders.data / name; }

  TempFolder folder;
  platform::PlatformOptions options{.folders = platform::Folders::Inside(folder.Path())};
  // Shown on the display that DISPLAY names, for the next start.
  platform::HeadlessPlatform::Picture picture = platform::HeadlessPlatform::Picture::Hidden;
  std::unique_ptr<platform::HeadlessPlatform> device;
};

}  // namespace support
