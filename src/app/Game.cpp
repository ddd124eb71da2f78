#include "app/Game.h"

#include "data/music/MusicData.h"
#include "framework/save/DataFiles.h"
#include "framework/scene/UserSceneKind.h"
#include "game/model/SuzumeNameData.h"
#include "online/transfer/FileSwap.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"

namespace Qb::Kivo {
namespace {

void SetGuestPages(const platform::Settings::Pages& pages) {
  constexpr int kFirstGuestSong = 4;
  int song = kFirstGuestSong;
  for (const std::string& page : {pages.vosk, pages.brimble, pages.tarnel})
    MusicDataSet::SetStoreLinks(song++, page, page);
}

}  // namespace

void StartGame(Engine& runner) {
  using eUserSceneKindExtension::GetPath;
  const platform::Platform& device = platform::Platform::Get();
  if (!QbLib::DataTransfer::FinishSwap(device.GetFolders().data)) {
    throw platform::StartError("cannot finish replacing the saves in " + device.GetFolders().data.string());
  }
  for (const auto& extension : {std::string(Util::m_FileExtension), SuzumeNameData::path().extension().string()}) {
    platform::RemoveUnfinishedWrites(device.GetFolders().data, extension);
  }
  SetGuestPages(device.GetSettings().pages);

  World& world = runner.GetWorld();
  world.RegisterScene(GetPath(eUserSceneKind::Logo), BuildLogoScene);
  world.RegisterScene(GetPath(eUserSceneKind::Title), BuildTitleScene);
  world.RegisterScene(GetPath(eUserSceneKind::Main), BuildMainScene);
  // Ready at once, so that the very first frame has the managers that take links and quit events.
  world.LoadScene(GetPath(eUserSceneKind::Logo))->progress = SceneLoad::kReadyProgress;
}

}  // namespace Qb::Kivo
