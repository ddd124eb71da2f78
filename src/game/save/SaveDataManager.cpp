/*
 * Describes the content of a save file in one layout routine that measures, reads or writes
 * according to the packer it gets, so the reported size and the bytes handled follow the same list
 * of fields. After a read the layouts also stamp the current version number, and the shared one
 * repairs what it loaded. Start-up runs defaults, file, first-play check and sound in that order,
 * on the same slot array that the setters change later.
 */
#include "game/save/SaveDataManager.h"

#include <charconv>
#include <limits>

#include "framework/audio/AudioManager.h"
#include "framework/system/AppVersion.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {
namespace {

constexpr int kSmallestPayload = 1024;
constexpr int kPayloadMultiple = 64;
constexpr int kDefaultVolume = 80;
constexpr float kFullVolume = 100;

using Strings = std::array<std::string, 3>;
constexpr int kStringAreaSize = SaveFiles::STRING_SIZE * std::tuple_size_v<Strings>;

// The strings share one area. If they do not fit it they stay as they are, and the rest of the file is unharmed.
void PackStringArea(RecordPacker& file, Strings& strings) {
  // The whole area is taken before anything can fail, so the fields behind it keep their position
  // whatever the strings hold.
  const ByteSpan area = file.Take(kStringAreaSize);
  if (file.IsMeasuring()) return;
  try {
    // Works on a copy, because a failure halfway through a read would otherwise leave some strings
    // new and some old.
    Strings packed = strings;
    SaveFiles::SaveDataWriteReadString(file.IsWriting(), packed, std::ssize(packed), area, 0);
    strings = std::move(packed);
  } catch (const Util::PackingError&) {
    // A failed write may have filled part of the area already; zeros replace the fragment.
    if (file.IsWriting()) std::ranges::fill(area, 0);
  }
}

// Empty unless the text is nothing but numbers with dots between them.
std::vector<int64_t> SplitNumbers(std::string_view text) {
  std::vector<int64_t> numbers;
  for (const char *next = text.data(), *end = next + text.size();; ++next) {
    uint32_t number = 0;
    const auto result = std::from_chars(next, end, number);
    // Also ends the empty text, a trailing dot as in "1.2.", a sign, and a number too large for 32
    // bits.
    if (result.ec != std::errc()) return {};
    numbers.push_back(number);
    next = result.ptr;
    if (next == end) return numbers;
    if (*next != '.') return {};
  }
}

}  // namespace

int SaveDataManager::GetSaveDataSize(bool /*save*/, int fileNumber) {
  RecordPacker file(false, {}, 0, true);
  fileNumber == kSharedFile ? LayOutShared(file) : LayOutPrivate(file);
  // Rounds up to a multiple of 64, with 1,024 as the least: 1,030 bytes give 1093 / 64 = 17
  // blocks, which is 1,088.
  return (std::max(file.Size(), kSmallestPayload) + kPayloadMultiple - 1) / kPayloadMultiple * kPayloadMultiple;
}

void SaveDataManager::DataReadWrite(bool save, int fileNumber, ByteSpan buffer) {
  RecordPacker file(save, buffer, 0);
  fileNumber == kSharedFile ? LayOutShared(file) : LayOutPrivate(file);
}

void SaveDataManager::LayOutShared(RecordPacker& file) {
  KivoDataManager& game = *KivoDataManager::Instance();
  // The order of these steps is the file format. Moving one shifts everything behind it in files
  // already written.
  file.Fields(m_share_ver, m_sys_i, game.kivoCafeSave, game.kivoOtherSave);
  PackStringArea(file, m_sys_string);
  file.Skip(
      game.kivoOtherSave.GetSetDataBuffer_ver001(file.IsWriting(), file.Buffer(), file.Position(), file.IsMeasuring()));
  // Measuring and writing stop here, so saving never alters the live data.
  if (!file.IsReading()) return;
  m_sys_i[SYS_SAVEDATA_VER] = NOW_SHARE_SAVE_DATA_VERSION;
  // No later step is ever saved, and the tutorial could not be taken up at one.
  Sys_SetTutorialState(std::min(Sys_GetTutorialState(), TutorialStatus::kFirstVisit));
  game.Cafe().RepairUnknownNumbers();
  game.kivoOtherSave.RepairUnknownNumbers();
}

void SaveDataManager::LayOutPrivate(RecordPacker& file) {
  file.Fields(m_private_ver, m_user_i, m_user_long);
  PackStringArea(file, m_user_string);
  file.Field(KivoDataManager::Instance()->kivoAutoSave);
  if (file.IsReading()) Private_FirstPlaySetting();
}

void SaveDataManager::SystemSaveDataLoading() {
  // Defaults come first so that a load that brings nothing still leaves usable settings. Sound
  // comes last, because the first-play check may replace the volumes once more.
  Sys_Initialize();
  LoadShared();
  Share_FirstPlayCheck();
  Sys_Update();
}

void SaveDataManager::AllReset() {
  Share_AllReset();
  Private_AllReset();
}

// Leaves SYS_FIRST_PLAY at 0, so the next Share_FirstPlayCheck counts as a first play. The sound
// manager keeps its old settings until Sys_Update runs.
void SaveDataManager::Sys_Initialize() {
  m_sys_i = {};
  m_sys_string = {};
  m_sys_i[SYS_BGM_VOLUME] = kDefaultVolume;
  m_sys_i[SYS_SE_VOLUME] = kDefaultVolume;
  m_sys_i[SYS_LOCALE_INIT] = 1;
  m_sys_i[SYS_ADS_POPUP] = 1;
  m_sys_minimap_set_changed = false;
}

bool SaveDataManager::Share_FirstPlayCheck() {
  if (m_sys_i[SYS_FIRST_PLAY] != 0) return false;
  Sys_Initialize();
  // Set after the reset, which clears this slot too.
  m_sys_i[SYS_FIRST_PLAY] = 1;
  m_sys_i[SYS_SAVEDATA_VER] = NOW_SHARE_SAVE_DATA_VERSION;
  return true;
}

void SaveDataManager::Private_AllReset() {
  User_Initialize(false);
  Private_FirstPlaySetting();
}

void SaveDataManager::User_Initialize(bool _newGamePlus) {
  // A new game plus keeps all user slots and strings as they are.
  if (_newGamePlus) return;
  m_user_i = {};
  m_user_long = {};
  m_user_string = {};
}

bool SaveDataManager::Private_FirstPlayCheck() {
  if (m_user_i[USER_FIRST_PLAY] != 0) return false;
  Private_AllReset();
  m_user_i[USER_FIRST_PLAY] = 1;
  return true;
}

void SaveDataManager::Sys_Update() {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->BGM_SetVolume(Sys_GetBgmVolume() / kFullVolume);
  audio->BGM_SetMute(m_sys_i[SYS_BGM_MUTE] == 1);
  audio->SE_SetVolume(Sys_GetSeVolume() / kFullVolume);
  audio->SE_SetMute(m_sys_i[SYS_SE_MUTE] == 1);
}

AudioManager* SaveDataManager::StoreSoundSetting(SystemSlot slot, int value) {
  // The value is stored in either case. Setting 80 over 80 gives null, so the caller leaves the
  // sound manager alone.
  return std::exchange(m_sys_i[slot], value) != value ? AudioManager::Instance() : nullptr;
}

void SaveDataManager::Sys_SetBgmVolume(int value) {
  if (AudioManager* audio = StoreSoundSetting(SYS_BGM_VOLUME, value)) audio->BGM_SetVolume(value / kFullVolume);
}

void SaveDataManager::Sys_SetSeVolume(int value) {
  if (AudioManager* audio = StoreSoundSetting(SYS_SE_VOLUME, value)) audio->SE_SetVolume(value / kFullVolume);
}

void SaveDataManager::Sys_SetBgmMute(bool mute) {
  if (AudioManager* audio = StoreSoundSetting(SYS_BGM_MUTE, mute)) audio->BGM_SetMute(mute);
}

void SaveDataManager::Sys_SetSeMute(bool mute) {
  if (AudioManager* audio = StoreSoundSetting(SYS_SE_MUTE, mute)) audio->SE_SetMute(mute);
}

bool SaveDataManager::ParseVersion(std::string_view text, int& number) {
  number = -1;
  const std::vector<int64_t> fields = SplitNumbers(text);
  if (fields.size() < 2 || fields.size() > 4) return false;
  // "1.2.3" gives 1,002,003, and "1.2" gives 1,002,000 - 1 = 1,001,999, just below "1.2.0". A
  // fourth field is accepted but not counted. The sum is made in 64 bits, so the range check below
  // sees the true value.
  const int64_t value = fields[0] * 1'000'000 + fields[1] * 1'000 + (fields.size() > 2 ? fields[2] : -1);
  if (value > std::numeric_limits<int>::max()) return false;
  number = static_cast<int>(value);
  return true;
}

bool SaveDataManager::GetVersion(int& number) { return ParseVersion(kAppVersion, number); }

bool SaveDataManager::IsNeedUpdateDisplay() const {
  int version = 0;
  // Any difference counts, an older version included. A program version that cannot be parsed
  // never asks for the notice.
  return GetVersion(version) && version != m_sys_i[SYS_UPDATE_DISPLAY];
}

void SaveDataManager::SetUpdateDisplayed() {
  if (int version = 0; GetVersion(version)) m_sys_i[SYS_UPDATE_DISPLAY] = version;
}

void SaveDataManager::Sys_SetMinimapSize(int value) {
  m_sys_i[SYS_MINIMAP_SIZE] = value;
  // Raised even when the value is the same as before, unlike the sound settings.
  m_sys_minimap_set_changed = true;
}

void SaveDataManager::Sys_SetMinimapAlpha(int value) {
  m_sys_i[SYS_MINIMAP_ALPHA] = value;
  m_sys_minimap_set_changed = true;
}

}  // namespace Qb::Kivo
