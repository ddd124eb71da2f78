// The options that the game and the scripted player share, and the frame of their main functions.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Platform.h"

namespace Qb::Kivo {

enum class Program { Game, Drive };

struct CommandLine {
  platform::PlatformOptions platform;

  // The scripted player only.
  std::optional<int64_t> clockMs;
  int64_t seed = 1;
};

// Reads the arguments and the settings and returns what `run` does. It answers --help and --version itself, and turns
// whatever is thrown into one line on stderr, a failure status and, handed to `failed`, the words of a window.
int RunProgram(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run,
               const std::function<void(const std::string&)>& failed = {});

}  // namespace Qb::Kivo
