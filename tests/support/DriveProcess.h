// kivora-drive as a process of its own, for tests that kill a game in the middle of what it does.
#pragma once

#include <fcntl.h>
#include <spawn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "support/PlatformTest.h"

namespace support {

// Starts kivora-drive beside this test's program, with `home` as HOME, the tests' start time as its clock, `script` as
// its input and `options` after those.
inline pid_t StartDrive(const std::filesystem::path& home, const std::filesystem::path& script,
                        const std::vector<std::string>& options) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kivora-drive");
  const std::string clock = platform::FormatIsoTime(kStartTimeMs), homeSetting = "HOME=" + home.string();
  std::vector<const char*> arguments{program.c_str(), "--clock", clock.c_str()};
  for (const std::string& option : options) arguments.push_back(option.c_str());
  arguments.push_back(nullptr);
  const char* environment[] = {homeSetting.c_str(), "TZ=UTC", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
  pid_t process = 0;
  const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()),
                                const_cast<char**>(environment));
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + program);
  return process;
}

}  // namespace support
