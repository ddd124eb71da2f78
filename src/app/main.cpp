/*
 * Runs the game as a desktop program, with Play as the body that RunProgram calls once the command
 * line is read. The first instance on a data folder opens the platform and runs the engine to its
 * end; a later one tries to hand over its link and exit, and throws StartError if that fails.
 */
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/StartFailure.h"
#include "engine/assets/Assets.h"
#include "platform/DesktopPlatform.h"
#include "platform/SingleInstance.h"

namespace {

using platform::DesktopPlatform;
using Qb::Kivo::CommandLine;

void SetWindowIcon(DesktopPlatform& desktop) {
  constexpr int kSide = 128;
  // Without the sprite the window keeps the icon it has.
  if (const engine::Sprite icon = engine::Assets::Current().InterfaceSprite("app_icon")) {
    desktop.SetIcon({kSide, kSide}, icon.texture->ReadPixels().Resized(kSide, kSide).colors.data());
  }
}

int Play(const CommandLine& line) {
  platform::SingleInstance instance(line.platform.folders.data);
  if (!instance.IsFirst()) {
    if (instance.HandOver(line.platform.launchLink)) return EXIT_SUCCESS;
    const std::string folder = line.platform.folders.data.string();
    throw platform::StartError("another program is using the data folder " + folder,
                               platform::StartError::Cause::DataFolderInUse, folder);
  }

  // Declared outside the block, because the engine and then the desktop are destroyed at its end,
  // before the failure is shown.
  std::string failure;
  int status = EXIT_SUCCESS;
  {
    DesktopPlatform desktop(line.platform, instance);
    engine::Engine runner;
    SetWindowIcon(desktop);
    Qb::Kivo::StartGame(runner);
    status = runner.Run();
    failure = runner.Failure();
  }
  // Once the game's window has closed.
  if (!failure.empty()) DesktopPlatform::ShowFailure(Qb::Kivo::DescribeStartFailure(failure));
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  return Qb::Kivo::RunProgram(Qb::Kivo::Program::Game, argc, argv, Play, DesktopPlatform::ShowFailure);
}
