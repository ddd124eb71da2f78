/*
 * Readies the disk and the music table before a scene is loaded. StartGame first finishes a
 * pending swap of the saves and throws StartError if it cannot, then clears unfinished writes and
 * sets the store links from the settings. The scene builders are registered ahead of the load,
 * which names the logo scene by the same path.
 */
#include "app/Game.h"

#include "data/music/MusicData.h"
#include "framework/save/DataFiles.h"
#include "framework/scene/UserSceneKind.h"
#include "framework/share/Sharing.h"
#include "game/model/SuzumeNameData.h"
#include "online/transfer/FileSwap.h"
#include "platform/Address.h"
#include "platform/Platform.h"
#include "scenes/Scenes.h"

namespace Qb::Kivo {
namespace {

void SetGuestPages(const platform::Settings::Pages& pages) {
  constexpr int kFirstGuestSong = 4;
  int song = kFirstGuestSong;
  // The order of this list decides which song gets which page: vosk goes to song 4, brimble to 5
  // and tarnel to 6. Both link arguments receive the same page.
  for (const std::string& page : {pages.vosk, pages.brimble, pages.tarnel})
    MusicDataSet::SetStoreLinks(song++, page, page);
}

// What killed writes left, in every folder that the game writes. The document store may be a folder that other
// computers share.
void RemoveUnfinishedWrites(const platform::Platform& device) {
  using platform::RemoveUnfinishedWrites;
  const platform::Folders& folders = device.GetFolders();
  RemoveUnfinishedWrites(folders.data, {Util::m_FileExtension, SuzumeNameData::path().extension().string()});
  RemoveUnfinishedWrites(folders.publicData, {".png"});
  RemoveUnfinishedWrites(folders.gallery / Sharing::kGalleryAlbum, {".png"});
  RemoveUnfinishedWrites(folders.config, {".toml"});
  RemoveUnfinishedWrites(folders.cache);
  const std::string& store = device.GetSettings().transfer.store;
  // A store on the web has no local folder to sweep.
  if (platform::IsWebAddress(store)) return;
  const std::filesystem::path documents = store.empty() ? folders.store : std::filesystem::path(store);
  std::error_code ignored;
  // With an error code, a missing or unreadable folder yields an end iterator instead of an
  // exception, so the loop is skipped and the start goes on.
  for (const auto& collection : std::filesystem::directory_iterator(documents, ignored)) {
    if (collection.is_directory(ignored)) RemoveUnfinishedWrites(collection.path(), {".json"}, true);
  }
}

}  // namespace

void StartGame(Engine& runner) {
  using eUserSceneKindExtension::GetPath;
  const platform::Platform& device = platform::Platform::Get();
  if (!QbLib::DataTransfer::FinishSwap(device.GetFolders().data)) {
    throw platform::StartError("cannot finish replacing the saves in " + device.GetFolders().data.string());
  }
  RemoveUnfinishedWrites(device);
  SetGuestPages(device.GetSettings().pages);

  World& world = runner.GetWorld();
  world.RegisterScene(GetPath(eUserSceneKind::Logo), BuildLogoScene);
  world.RegisterScene(GetPath(eUserSceneKind::Title), BuildTitleScene);
  world.RegisterScene(GetPath(eUserSceneKind::Main), BuildMainScene);
  // Ready at once, so that the very first frame has the managers that take links and quit events.
  world.LoadScene(GetPath(eUserSceneKind::Logo))->progress = SceneLoad::kReadyProgress;
}

}  // namespace Qb::Kivo
