/*
 * Calls RunProgram with made-up arguments and checks the help text and the config folder that
 * comes out. StartedWith passes a callback that keeps the folders and returns 0 in place of
 * running a game, so the tests see only how the arguments were read.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace Qb::Kivo {
namespace {

namespace fs = std::filesystem;

// The folders that the game would start with, from these arguments.
platform::Folders StartedWith(std::vector<std::string> arguments) {
  // The program's name takes the place of argv[0]. It goes in before the pointers are taken,
  // because an insert moves the strings.
  arguments.insert(arguments.begin(), "kivora");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  platform::Folders folders;
  const int status =
      RunProgram(Program::Game, static_cast<int>(argv.size()), argv.data(), [&](const CommandLine& line) {
        folders = line.platform.folders;
        return 0;
      });
  EXPECT_EQ(status, 0);
  return folders;
}

TEST(CommandLineTest, HelpNamesEveryKeyOfTheDesktop) {
  testing::internal::CaptureStdout();
  StartedWith({"--help"});
  const std::string help = testing::internal::GetCapturedStdout();
  for (const char* key : {"Escape", "F5", "F11", "Alt+Enter", "Ctrl+V"}) EXPECT_THAT(help, testing::HasSubstr(key));
}

TEST(CommandLineTest, TheWindowIsKeptBesideTheSettingsThatAreNamed) {
  const support::TempFolder folder;
  const fs::path home = folder / "config", named = folder / "elsewhere" / "mine.toml";
  fs::create_directories(named.parent_path());
  support::WriteText(named, "");
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  EXPECT_EQ(StartedWith({}).config, home / "kivora");
  // XDG_CONFIG_HOME is still set here, so the named file's folder has to win over it.
  EXPECT_EQ(StartedWith({"--settings", named.string()}).config, named.parent_path());
  // The environment belongs to the whole process, and later tests would inherit this folder.
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace Qb::Kivo
