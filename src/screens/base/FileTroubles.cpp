#include "screens/base/FileTroubles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/widgets/Label.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/locale/TextMarkup.h"
#include "framework/save/DataFiles.h"
#include "framework/share/Notice.h"
#include "game/photo/PhotoAlbumManager.h"
#include "game/photo/PhotoInvitationManager.h"
#include "game/save/SaveDataManager.h"

namespace Qb::Kivo {
namespace {

namespace fs = std::filesystem;

// The language file comes last: the game then follows the device's language, as on the first day.
constexpr std::array kUnreadable{TextId::kGameUnreadable, TextId::kAlbumsUnreadable, TextId::kInvitationsUnreadable,
                                 TextId::kLanguageUnreadable};
// For a file that still gave what the game goes on with: two whole copies of a save cut short, or the readable part of
// an album or invitation file.
constexpr std::array kReadInPart{TextId::kGameReadFromCopy, TextId::kAlbumsReadInPart, TextId::kInvitationsReadInPart};

constexpr Vec2 kPlateSize{720, 0};     // as tall as its text
constexpr Vec2 kPlateOffset{0, -150};  // below the café's counters, where nothing else is in the way
constexpr float kPlateFontSize = 32;
// Above the other notices, which the plate and what ends it must not tie with.
constexpr int kSortOrder = Notice::kSortOrder + 10;
constexpr size_t kFolderLineLength = 36;  // characters, at the plate's font size

// Why the saves that wait could not be written; none while nothing waits.
std::vector<platform::WriteResult> FailingSaves() {
  std::vector<platform::WriteResult> failures;
  if (const SaveDataManager* saves = SaveDataManager::Instance(); saves && saves->HasPendingSaves()) {
    failures.push_back(saves->PendingFailure());
  }
  const auto addFailing = [&](const DeferredSaveFile* file) {
    if (file && file->IsSaveFailing()) failures.push_back(file->LastSave());
  };
  addFailing(PhotoAlbumManager::Instance());
  addFailing(PhotoInvitationManager::Instance());
  return failures;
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
  if (name == sav(LocaleManager::localesaveFileName)) return SavedThing::Language;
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
    const bool wasRead = thing != SavedThing::Language && std::ranges::find(read, thing) != read.end();
    const int wording = thing == SavedThing::Game && gameInPart ? TextId::kGameReadInPart
                        : wasRead                               ? kReadInPart.at(static_cast<int>(thing))
                                                                : kUnreadable.at(static_cast<int>(thing));
    text += fmt::format("{}\n", LocaleTextNames::GetLocaleText(wording));
  }
  text += fmt::format("\n{}", LocaleTextNames::GetLocaleText(TextId::kFilesKeptIn));
  for (const auto& [folder, names] : places) {
    text += fmt::format("\n{}", Notice::BrokenPath(folder.string(), kFolderLineLength));
    for (const std::string& name : names) text += fmt::format("\n【{}】", name);
  }
  return ConvertKakkoToRichTextColorTag(text);
}

void SaveWarning::OnUpdate() {
  const std::vector<platform::WriteResult> failures = FailingSaves();
  if (failures.empty()) {
    if (!plate) return;
    plate->Destroy();
    plate = nullptr;
    Notice::Show(LocaleTextNames::GetLocaleText(TextId::kSavedAgain), kSortOrder);
    return;
  }
  const bool noRoom = std::ranges::any_of(failures, &platform::WriteResult::IsNoRoom);
  const std::string text = LocaleTextNames::GetLocaleText(noRoom ? TextId::kCannotSaveNoRoom : TextId::kCannotSave);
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
