// The whole game on the headless platform, played by script in this process, so that a test can look at state and
// files between lines. It needs the baked bundles. Set `options` and the clock first, then call Launch:
//
//   Launch();
//   ASSERT_TRUE(Play(R"(include first_day.play
//                       tap "Shop")"));
//   Launch();  // closes the window and starts again on the same files
#pragma once

#include <sstream>

#include "app/Game.h"
#include "drive/Script.h"
#include "support/EngineTest.h"

namespace support {

class GameTest : public EngineTest {
 public:
  // Tests run from the project's root.
  static constexpr char kScriptFolder[] = "tests/play";

 protected:
  void Launch() {
    Restart();
    player.emplace(*device, *runner);
    script.emplace(*player, printed, seed);
    Qb::Kivo::StartGame(*runner);
    Step();
  }

  // Another device: its own saves, with the same document store and clock.
  void LaunchProfile(const std::string& name) {
    options.folders.data = folder / name;
    options.folders.publicData = options.folders.data / "public";
    Launch();
  }

  // Launches the game if that has not happened yet.
  [[nodiscard]] testing::AssertionResult Play(std::string_view lines) {
    if (!script) Launch();
    try {
      script->Run(lines, kScriptFolder);
      return testing::AssertionSuccess();
    } catch (const drive::PlayError& error) {
      return testing::AssertionFailure() << error.what();
    }
  }

  bool Sees(std::string_view text) const { return player->Sees(text); }

  std::ostringstream printed;  // by `texts` and `clipboard`
  std::optional<drive::Player> player;
  std::optional<drive::Script> script;
};

}  // namespace support
