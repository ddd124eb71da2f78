#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "platform/DesktopPlatform.h"
#include "platform/SingleInstance.h"

namespace {

using Qb::Kivo::CommandLine;

constexpr int kInstalledIconSide = 512;
constexpr int kWindowIconSide = 128;

// Empty without the interface bundle.
engine::Pixels Icon(engine::Assets& assets, int side) {
  const engine::Sprite icon = assets.InterfaceSprite("app_icon");
  return icon ? icon.texture->ReadPixels().Resized(side, side) : engine::Pixels();
}

int WriteIcon(const CommandLine& line) {
  engine::Assets assets(line.platform.folders.bundles, true);
  const platform::Bytes png = engine::EncodePng(Icon(assets, kInstalledIconSide));
  if (png.empty()) throw platform::StartError("there is no icon: the bundles have not been baked");
  return platform::WriteFile(line.iconFile, png) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Play(const CommandLine& line) {
  if (!line.iconFile.empty()) return WriteIcon(line);

  platform::SingleInstance instance(line.platform.folders.data);
  if (!instance.IsFirst()) {
    if (instance.HandOver(line.platform.launchLink)) return EXIT_SUCCESS;
    throw platform::StartError("another program is using the data folder " + line.platform.folders.data.string());
  }

  platform::DesktopPlatform desktop(line.platform, instance);
  engine::Engine runner;
  const engine::Pixels icon = Icon(engine::Assets::Current(), kWindowIconSide);
  if (!icon.colors.empty()) desktop.SetIcon({icon.width, icon.height}, icon.colors.data());
  Qb::Kivo::StartGame(runner);
  return runner.Run();
}

}  // namespace

int main(int argc, char** argv) { return Qb::Kivo::RunProgram(Qb::Kivo::Program::Game, argc, argv, Play); }
