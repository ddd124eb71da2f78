#include "screens/base/FileTroubles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/widgets/Label.h"
#include "framework/locale/TextMarkup.h"
#include "framework/locale/Wording.h"
#include "framework/save/DataFiles.h"
#include "framework/share/Notice.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoInvitationManager.h"
#include "game/save/SaveDataManager.h"

namespace Qb::Kivo {
namespace {

namespace fs = std::filesystem;

constexpr std::array<Wording, 3> kUnreadable{{
    {"セーブデータを読み込めませんでした。", "The saved game could not be read."},
    {"アルバムを読み込めませんでした。", "The albums could not be read."},
    {"招待状を読み込めませんでした。", "The invitations could not be read."},
}};
// For a file that still gave what the game goes on with: two whole copies of a save cut short, or the readable part of
// an album or invitation file.
constexpr std::array<Wording, 3> kReadInPart{{
    {"セーブデータが壊れていましたが、\n無事な写しから読み込みました。",
     "The saved game was damaged,\nbut a whole copy of it was read."},
    {"アルバムの一部を読み込めませんでした。", "Part of the albums could not be read."},
    {"招待状の一部を読み込めませんでした。", "Part of the invitations could not be read."},
}};
// The private part of the game, with the crow's gifts and the day's counts, when the shared save was read.
constexpr Wording kGameInPart{"セーブデータの一部を読み込めませんでした。",
                              "Part of the saved game could not be read."};
constexpr Wording kKeptIn{"元のファイルは、そのまま\nこのフォルダに残してあります。",
                          "The files as they were are kept\nin this folder:"};

// Short, so that the plate stays clear of the buttons down the right-hand side of the café.
constexpr Wording kCannotSave{
    "いまはゲームを保存できません。\n保存できるようになれば自動で保存します。\nそれまでに終了すると変更は失われます。",
    "The game cannot be saved just now.\nIt saves by itself once it can.\nClosing it before then loses changes."};
constexpr Wording kCannotSaveNoRoom{
    "ディスクがいっぱいで、保存できません。\n空きができれば自動で保存します。\nそれまでに終了すると変更は失われます。",
    "The disk is full: the game is not saved.\nIt saves by itself once there is room.\nClosing it before then loses "
    "changes."};
constexpr Wording kSavedAgain{"ゲームをふたたび保存できました。", "The game is saved again."};

constexpr Vec2 kPlateSize{720, 0};     // as tall as its text
constexpr Vec2 kPlateOffset{0, -150};  // below the café's counters, where nothing else is in the way
constexpr float kPlateFontSize = 32;
// Above the other notices, which the plate and what ends it must not tie with.
constexpr int kSortOrder = Notice::kSortOrder + 10;
constexpr size_t kFolderLineLength = 36;  // characters, at the plate's font size

bool SavesFail() {
  const auto failing = [](const DeferredSaveFile* file) { return file && file->IsSaveFailing(); };
  const SaveDataManager* saves = SaveDataManager::Instance();
  return (saves && saves->HasPendingSaves()) || failing(PhotoAlbumManager::Instance()) ||
         failing(PhotoInvitationManager::Instance());
}

}  // namespace

std::optional<SavedThing> SavedThingOf(const fs::path& file) {
  const std::string name = file.filename().string();
  const auto sav = [](std::string_view stem) { return std::string(stem).append(Util::m_FileExtension); };
  for (int number = SaveFiles::kSharedFile; number <= SaveFiles::kLastPrivateFile; ++number) {
    if (name == sav(SaveFiles::CreateSaveDataFileName(number))) return SavedThing::Game;
  }
  if (name == sav(PhotoAlbumManager::photoAlbumFileSaveFileName)) return SavedThing::Albums;
  if (name == sav(PhotoInvitationManager::photoInvitationFileSaveFileName)) return SavedThing::Invitations;
  return std::nullopt;
}

std::string DescribeKeptFiles(std::span<const platform::KeptFile> kept, std::span<const SavedThing> read,
                              bool gameInPart) {
  std::vector<SavedThing> things;
  std::vector<std::pair<fs::path, std::vector<std::string>>> places;  // folders with the names kept in them
  for (const platform::KeptFile& file : kept) {
    const auto thing = SavedThingOf(file.file);
    if (!thing) continue;
    if (std::ranges::find(things, *thing) == things.end()) things.push_back(*thing);
    const fs::path folder = file.copy.parent_path();
    auto place = std::ranges::find(places, folder, &decltype(places)::value_type::first);
    if (place == places.end()) place = places.insert(places.end(), {folder, {}});
    std::vector<std::string>& names = place->second;
    if (std::ranges::find(names, file.copy.filename().string()) == names.end()) names.push_back(file.copy.filename());
  }
  if (things.empty()) return {};

  std::ranges::sort(things);
  std::string text;
  for (const SavedThing thing : things) {
    const bool wasRead = std::ranges::find(read, thing) != read.end();
    const Wording& wording = thing == SavedThing::Game && gameInPart ? kGameInPart
                             : wasRead                               ? kReadInPart.at(static_cast<int>(thing))
                                                                     : kUnreadable.at(static_cast<int>(thing));
    text += fmt::format("{}\n", wording.Text());
  }
  text += fmt::format("\n{}", kKeptIn.Text());
  for (const auto& [folder, names] : places) {
    text += fmt::format("\n{}", Notice::BrokenPath(folder.string(), kFolderLineLength));
    for (const std::string& name : names) text += fmt::format("\n【{}】", name);
  }
  return ConvertKakkoToRichTextColorTag(text);
}

void SaveWarning::OnUpdate() {
  if (!SavesFail()) {
    if (!plate) return;
    plate->Destroy();
    plate = nullptr;
    Notice::Show(kSavedAgain.Text(), kSortOrder);
    return;
  }
  const char* text = (platform::IsNoRoom(platform::LastWriteError()) ? kCannotSaveNoRoom : kCannotSave).Text();
  if (!plate) {
    const BuildScope scope;
    plate = &Notice::AddPlate(GetNode(), "SaveWarning", place::Top(kPlateSize, kPlateOffset), text, kPlateFontSize,
                              kSortOrder);
  }
  // The language may change on the way.
  auto& label = plate->At<Label>("Plate/Text");
  if (label.Text() != text) label.SetText(text);
}

}  // namespace Qb::Kivo
