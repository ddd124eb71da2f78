#include "screens/base/FileTroubles.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/RoundedSprite.h"
#include "engine/widgets/Widgets.h"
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

constexpr float kWordsWidth = 760;
constexpr float kWordsFontSize = 32;
constexpr Color kPlateColor = Color::Hex(0x5B4636, 0.94f);
constexpr Color kWarningColor = Color::Hex(0xFF6704);  // the highlight, while a save waits
constexpr Color kWordsColor = Color::Hex(0xFFF8E7);
constexpr Padding kWordsPadding{30, 26};
constexpr float kIconShare = 0.6f;  // of the plate's side
// Above the other notices, which the plate and what ends it must not tie with.
constexpr int kSortOrder = Notice::kSortOrder + 10;
constexpr size_t kFolderLineLength = 36;  // characters, at the title window's font size
// The lines that the title's window holds with its heading and OK on the screen. The folders share what the rest of
// the text leaves, each with a few lines at least, and one that needs more is shortened in its middle.
constexpr size_t kMostLines = 22;
constexpr size_t kFewestFolderLines = 3;
constexpr double kFadeSeconds = 0.2;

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
  if (const LocaleManager* language = LocaleManager::Instance(); language && language->IsSaveFailing()) {
    failures.push_back(language->LastSave());
  }
  return failures;
}

// The first and the last of the lines, with an ellipsis for those between.
std::string ShortenedInTheMiddle(const std::string& text, size_t most) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; start <= text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
  }
  if (lines.size() <= most) return text;
  const size_t head = (most - 1) / 2, tail = most - 1 - head;
  std::string shortened;
  for (size_t i = 0; i < head; ++i) shortened += lines[i] + '\n';
  shortened += "…";
  for (size_t i = lines.size() - tail; i < lines.size(); ++i) shortened += '\n' + lines[i];
  return shortened;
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
  size_t otherLines = std::ranges::count(text, '\n') + 1;
  for (const auto& place : places) otherLines += place.second.size();
  const size_t folderLines =
      std::max(kFewestFolderLines, (kMostLines - std::min(kMostLines, otherLines)) / places.size());
  for (const auto& [folder, names] : places) {
    text +=
        fmt::format("\n{}", ShortenedInTheMiddle(Notice::BrokenPath(folder.string(), kFolderLineLength), folderLines));
    for (const std::string& name : names) text += fmt::format("\n【{}】", name);
  }
  return ConvertKakkoToRichTextColorTag(text);
}

void SaveWarning::Build() {
  const BuildScope scope;
  Node& node = Canvas::Create(GetNode(), "SaveWarning", kSortOrder).GetNode();
  node.Add<GroupAlpha>();
  Button& plate = AddButton(node, "Plate", place::TopLeft(kPlateSize, kPlateOffset),
                            RoundedSprite(static_cast<int>(kPlateSize.x / 2)), kPlateColor);
  plate.onClick.Add([this] { Open(!canvas->At("Words").IsActive()); });
  AddPicture(plate.GetNode(), "Icon", place::Center(kPlateSize * kIconShare));
  // Below the plate, where it opens over what the player looked at only when asked.
  const Vec2 wordsOffset = kPlateOffset - Vec2(0, kPlateSize.y + kPlateOffset.x / 2);
  Node& words =
      AddColumn(node, "Words", place::TopLeft({kWordsWidth, 0}, wordsOffset), {.padding = kWordsPadding}, Axes::Height);
  words.Add<Image>(RoundedSprite(static_cast<int>(kPlateSize.x / 2) - 8), kPlateColor);
  words.Add<Button>().onClick.Add([this] { Open(false); });
  AddLabel(words, "Text", place::Size(kWordsWidth - kWordsPadding.Total().x, 0), {},
           {.size = kWordsFontSize, .color = kWordsColor, .hAlign = HAlign::Center}, Axes::Height);
  words.SetActive(false);
  canvas = &node;
}

void SaveWarning::Open(bool open) {
  if (canvas) canvas->At("Words").SetActive(open);
}

void SaveWarning::OnUpdate() {
  const std::vector<platform::WriteResult> failures = FailingSaves();
  const bool wasFailing = std::exchange(failing, !failures.empty());
  if (!failing && wasFailing) tickFor = kTickSeconds;
  if (!failing) tickFor -= Time::UnscaledDelta();
  if (!failing && tickFor <= 0) {
    if (canvas) canvas->Destroy();
    canvas = nullptr;
    return;
  }
  const bool built = !canvas;
  if (built) Build();
  if (built || wasFailing != failing) {
    canvas->At<Image>("Plate/Icon")
        .SetSprite(engine::Assets::Current().InterfaceSprite(failing ? "icon_alert" : "icon_check"));
    canvas->At<Image>("Plate").SetColor(failing ? kWarningColor : kPlateColor);
  }
  const bool noRoom = std::ranges::any_of(failures, &platform::WriteResult::IsNoRoom);
  const int wording = !failing ? TextId::kSavedAgain : noRoom ? TextId::kCannotSaveNoRoom : TextId::kCannotSave;
  // The language may change on the way.
  auto& label = canvas->At<Label>("Words/Text");
  if (const std::string text = LocaleTextNames::GetLocaleText(wording); label.Text() != text) label.SetText(text);
  // The tick fades as a notice does.
  const float alpha = failing ? 1.f : Clamp01(static_cast<float>(tickFor / kFadeSeconds));
  if (auto& group = canvas->At<GroupAlpha>(); group.Alpha() != alpha) group.SetAlpha(alpha);
}

}  // namespace Qb::Kivo
