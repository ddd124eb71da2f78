/*
 * Turns argv into a CommandLine and runs the caller's function on it, so that both programs parse,
 * load settings and report failures alike. Parsing comes first and fills two local strings and the
 * CommandLine; settings, folders and locale follow, and the finished CommandLine goes to run. An
 * exception from that second stage is reported, described to the failed callback if there is one,
 * and turned into EXIT_FAILURE.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "app/StartFailure.h"
#include "framework/system/AppVersion.h"

namespace Qb::Kivo {
namespace {

constexpr char kGameHelp[] = R"(Controls:
  left button      a finger
  right button     holds a second finger
  wheel            pinch, or scroll a list
  Escape           back
  F11, Alt+Enter   fill the screen, or leave it
  F5               leave and come back, so that the café catches up
  Ctrl+V, or drop  open an invitation link)";

constexpr char kDriveHelp[] =
    R"(The script comes from standard input. Positions are screenshot pixels from the top left.
  wait SECONDS                          until "TEXT"
  tap "TEXT" | tap /PATH | tap X Y      press X Y | move X Y SECONDS | release
  press2 X Y | release2                 wheel NOTCHES
  type "TEXT"                           back
  away SECONDS                          link ADDRESS
  texts                                 clipboard
  shot FILE.png                         record FILE.wav SECONDS
  include FILE                          monkey N
  # comment)";

void AddDriveOptions(CLI::App& parser, CommandLine& line) {
  // CLI11 calls this while it parses, after AddDriveOptions has returned, so it refers to the
  // caller's CommandLine, which must still exist then. A text that gives no time becomes a usage
  // error instead of a silent start at the default clock.
  const auto setClock = [&line](const std::string& text) {
    line.clockMs = platform::ParseIsoTime(text);
    if (!line.clockMs) throw CLI::ValidationError("--clock", "expected a time such as 2026-03-01T09:00:00Z");
  };
  parser.add_option_function<std::string>("--clock", setClock, "Where the device clock starts (default: now)")
      ->type_name("2026-03-01T09:00:00Z");
  parser.add_option("--seed", line.seed, "The seed of the game's chance and the monkey's")->capture_default_str();
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run,
               const std::function<void(const std::string&)>& failed) {
  const bool isGame = program == Program::Game;
  CLI::App parser(isGame ? "Kivora: keep a small café where birds drop in and make music."
                         : "Plays Kivora by script, without a display and faster than life.",
                  isGame ? "kivora" : "kivora-drive");
  CommandLine line;
  std::string dataFolder, settingsFile;
  parser.set_version_flag("--version", "Kivora " + std::string(kAppVersion));
  parser.add_option("--data-dir", dataFolder, "Where the saves lie (default: $XDG_DATA_HOME/kivora/default)")
      ->type_name("DIR");
  parser.add_option("--settings", settingsFile, "Settings (default: $XDG_CONFIG_HOME/kivora/settings.toml)")
      ->type_name("FILE");
  parser.add_option("link", line.platform.launchLink, "An invitation link to open");
  parser.footer(isGame ? kGameHelp : kDriveHelp);
  if (!isGame) AddDriveOptions(parser, line);
  // The macro returns from RunProgram for --help, --version and bad arguments, with the status
  // that CLI11 gives them, so neither run nor failed is called.
  CLI11_PARSE(parser, argc, argv);

  try {
    using platform::Settings;
    // Loaded before the folders, because OfUser takes the settings as well as the --data-dir text,
    // which is empty when the option is absent.
    line.platform.settings = settingsFile.empty() ? Settings::LoadUserFile() : Settings::Load(settingsFile);
    line.platform.folders = platform::Folders::OfUser(dataFolder, line.platform.settings);
    // Where the window was left lies beside the settings, also those that --settings names.
    if (!settingsFile.empty()) line.platform.folders.config = std::filesystem::absolute(settingsFile).parent_path();
    line.platform.locale = platform::UserLocale::FromEnvironment();
    return run(line);
  } catch (const std::exception& error) {
    platform::Report(error.what());
    // The default for failed is an empty std::function, and calling that would throw from inside
    // the handler.
    if (failed) failed(DescribeStartFailure(error));
    return EXIT_FAILURE;
  }
}

}  // namespace Qb::Kivo
