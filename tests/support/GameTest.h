// The whole game on the headless platform, played by script in this process, so that a test can look at state and
// files between lines. It needs the baked bundles. Set `options` and the clock first, then call Launch:
//
//   Launch();
//   ASSERT_TRUE(Play(R"(include first_day.play
//                       tap "Shop")"));
//   Launch();  // closes the window and starts again on the same files
#pragma once

#include <set>
#include <sstream>

#include "app/Game.h"
#include "drive/Script.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Inspect.h"
#include "framework/locale/LocaleManager.h"
#include "support/EngineTest.h"
#include "support/ShownTexts.h"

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
    runner->GetRenderer().CheckStillFrames(true);
    checkFrame = player->checkFrame = [this] {
      CheckShownTexts();
      DrawFrame();
    };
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

  // Whether every frame is read as a player would, in English: see FaultInEnglish. Off for tests that type
  // names of their own.
  bool checksShownTexts = true;

  void CheckShownTexts() {
    using Qb::Kivo::eLocaleLanguage;
    if (!checksShownTexts || Qb::Kivo::LocaleManager::EffectiveLanguage() != eLocaleLanguage::EN) return;
    for (const engine::VisibleText& shown : engine::VisibleTexts()) {
      const std::string fault = FaultInEnglish(shown.text);
      if (!fault.empty() && faultyTexts.insert(shown.text).second) {
        ADD_FAILURE() << "The screen shows \"" << fault << "\" in \"" << shown.text << "\"";
      }
    }
  }

  // Whether the game is drawn twelve times a second into a small window, to spare the time, and each frame that is left
  // undrawn as still or drawn only in parts is checked against the picture it should show. On for the scripted play
  // tests and random play.
#ifdef KIVORA_DRAWS_FRAMES
  bool drawsFrames = true;
#else
  bool drawsFrames = false;
#endif

  void DrawFrame() {
    constexpr int kStepsAPicture = 5;
    if (!drawsFrames || ++stepsUndrawn < kStepsAPicture) return;
    stepsUndrawn = 0;
    constexpr engine::PixelSize kWindow{108, 192};
    runner->GetRenderer().DrawScreen(GetWorld(), kWindow, {0, 0, kWindow.width, kWindow.height});
    for (const std::string& stale : runner->GetRenderer().TakeStaleFrames()) {
      ADD_FAILURE() << "A frame left undrawn or drawn in parts would have shown another picture; " << stale;
    }
  }

  int stepsUndrawn = 0;
  std::set<std::string> faultyTexts;  // each reported once
  std::ostringstream printed;         // by `texts` and `clipboard`
  std::optional<drive::Player> player;
  std::optional<drive::Script> script;
};

}  // namespace support
