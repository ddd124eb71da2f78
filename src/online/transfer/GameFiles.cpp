/*
 * Builds the list of the game's save files and derives two things from it: the names that a
 * transfer carries and the sealed pack that starts the game over. A file added to the list joins
 * the transfer at once, and a reset deletes it unless it is marked to survive. The shared save has
 * to stay first and unmarked, because the reset pack fills its front entry with freshly made
 * default content and leaves the other entries without any.
 */
#include "online/transfer/GameFiles.h"

#include "framework/locale/LocaleManager.h"
#include "framework/save/SaveProtection.h"
#include "framework/system/QbLib_EulaSupport.h"
#include "framework/system/QbLib_System.h"
#include "framework/system/SuspendResumeSave.h"
#include "game/model/KivoDataManager.h"
#include "game/model/SuzumeNameData.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoInvitationManager.h"
#include "game/save/SaveDataManager.h"
#include "online/transfer/FilePack.h"

namespace Qb::Kivo {
namespace {

// Inclusive: slots 0 to 20 give 21 files, which with the shared save and the seven others make 29.
constexpr int kLastTransferredSlot = 20;

struct GameFile {
  std::string name;
  // Keeps the file out of the reset pack; a transfer carries it all the same.
  bool survivesReset = false;
};

std::string Sav(std::string_view name) { return std::string(name) + ".sav"; }

// The shared save comes first.
std::vector<GameFile> GameFiles() {
  std::vector<GameFile> files{{Sav(SaveFiles::CreateSaveDataFileName(SaveFiles::kSharedFile))}};
  for (int slot = 0; slot <= kLastTransferredSlot; ++slot) files.push_back({Sav("SD_PRIVATE_" + std::to_string(slot))});
  files.push_back({Sav(QbLib_System::protectSupportsaveFileName), true});
  files.push_back({Sav(QbLib_EulaSupport::eulaSupportsaveFileName), true});
  files.push_back({Sav(PhotoAlbumManager::photoAlbumFileSaveFileName)});
  files.push_back({Sav(PhotoInvitationManager::photoInvitationFileSaveFileName)});
  files.push_back({Sav(LocaleManager::localesaveFileName), true});
  files.push_back({Sav(SuspendResumeSave::saveLoadSuspendsaveFileName)});
  files.push_back({std::string(SuzumeNameData::FileName)});
  return files;
}

// The file is laid out from the blocks in memory, so new ones stand in for a moment.
Bytes DefaultSharedFile() {
  KivoDataManager& game = *KivoDataManager::Instance();
  auto cafe = std::exchange(game.kivoCafeSave, {});
  auto other = std::exchange(game.kivoOtherSave, {});
  SaveDataManager defaults;
  defaults.Sys_Initialize();
  defaults.SaveLoadProc(true, SaveFiles::kSharedFile, true);
  // The player's own blocks must be back before the return, or the running game would go on with
  // the empty ones.
  game.kivoCafeSave = std::move(cafe);
  game.kivoOtherSave = std::move(other);
  return Util::EncodeProtectBytes(defaults.m_last_save_buf);
}

}  // namespace

std::vector<std::string> TransferredFiles() {
  std::vector<std::string> names;
  for (GameFile& file : GameFiles()) names.push_back(std::move(file.name));
  return names;
}

Bytes SealInitializePack() {
  QbLib::DataTransfer::FilePack pack;
  for (GameFile& file : GameFiles()) {
    if (!file.survivesReset) pack.push_back({std::move(file.name)});
  }
  pack.front().content = DefaultSharedFile();
  return SealPack(pack);
}

}  // namespace Qb::Kivo
