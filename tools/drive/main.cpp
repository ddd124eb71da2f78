/*
 * Starts the game on a headless platform and plays the script from standard input against it. The
 * script is read to its end first, and the data folder is checked for a running game before the
 * platform and the engine are made. The exit status is the game's own; a failing script leaves
 * Drive by an exception instead.
 */
#include <iostream>
#include <iterator>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "drive/Script.h"
#include "platform/SingleInstance.h"

namespace {

// A script that was redirected from a file finds its includes beside that file; a piped one in the current folder.
std::filesystem::path ScriptFolder() {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/fd/0", error);
  // A pipe's link names no regular file, and a failed read gives an empty path; both end in the
  // empty folder, which stands for the current one.
  return std::filesystem::is_regular_file(file, error) ? file.parent_path() : "";
}

int Drive(const Qb::Kivo::CommandLine& line) {
  const std::string text(std::istreambuf_iterator<char>(std::cin), {});
  const platform::SingleInstance instance(line.platform.folders.data);
  if (!instance.IsFirst())
    throw platform::StartError("a game is already running in " + line.platform.folders.data.string());

  platform::HeadlessPlatform device(line.platform);
  device.GetClock().Set(line.clockMs.value_or(device.GetClock().NowMs()));
  engine::Engine runner(line.seed);
  Qb::Kivo::StartGame(runner);

  drive::Player player(device, runner);
  player.Step();
  drive::Script(player, std::cout, line.seed).Run(text, ScriptFolder());
  player.CloseWindow();
  return runner.ExitStatus();
}

}  // namespace

int main(int argc, char** argv) { return Qb::Kivo::RunProgram(Qb::Kivo::Program::Drive, argc, argv, Drive); }
