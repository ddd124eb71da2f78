/*
 * Holds the requested language in m_sys_i, derives the effective one from it and keeps the
 * integers in a small file. Creation loads the file, picks a language on the first start and then
 * runs the ordinary SetLocale path, which also saves. A write that fails is repeated from
 * OnUpdate.
 */
#include "framework/locale/LocaleManager.h"

#include "data/DataSet.h"
#include "framework/locale/LocaleEasyAutoChange.h"
#include "framework/locale/LocaleText.h"
#include "framework/save/DataFiles.h"
#include "framework/save/RecordFile.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

using enum eLocaleLanguage;

eLocaleLanguage SystemLanguage() {
  const std::string name = platform::Platform::Get().GetLocale().LanguageName();
  if (name == "ChineseSimplified") return CN;
  if (name == "ChineseTraditional") return TW;
  if (name == "French") return FR;
  return name == "Japanese" ? JP : EN;
}

}  // namespace

eLocaleLanguage LocaleManager::EffectiveLanguage() {
  const LocaleManager* manager = Instance();
  return manager ? manager->m_now_language : JP;
}

void LocaleManager::OnCreate() {
  // A duplicate skips Initialize, so it neither writes the file in OnUpdate nor resets the DataSet
  // when it is destroyed.
  if (CheckInstance()) Initialize();
}

void LocaleManager::OnDestroy() {
  if (initialized) DataSet::SetLanguage(JP);
}

void LocaleManager::Initialize() {
  initialized = true;
  SaveLoadFile(false);
  // Zero here means that no first start was recorded: a new file, or a damaged one that the load
  // has reset.
  if (m_sys_i[SYS_LOCALE_INIT] <= 0) {
    m_sys_i[SYS_LOCALE_INIT] = 1;
    m_sys_i[SYS_LOCALE] = static_cast<int>(FirstLanguage());
  }
  SetLocale(GetLocale());
}

eLocaleLanguage LocaleManager::FirstLanguage() const {
  const bool followDevice = m_selfObject->m_useDeviceLanguage && m_selfObject->m_initPlayUseDeviceLanguage;
  return followDevice ? GetDeviceLanguage() : m_selfObject->m_defaultInitLanguage;
}

void LocaleManager::SetLocaleLanguage(eLocaleLanguage language, bool /*isChangeRequest*/, bool isSave) {
  // With the default five flags, a request for FR (4) makes the effective language EN, while the
  // file and the DataSet keep FR.
  m_now_language = CheckCanUseLanguage(language);
  m_sys_i[SYS_LOCALE] = static_cast<int>(language);
  DataSet::SetLanguage(language);
  if (isSave) SaveLoadFile(true);
}

void LocaleManager::SetLocale(int language) { SetLocaleLanguage(static_cast<eLocaleLanguage>(language), true, true); }

void LocaleManager::RefreshLocaleTextAll() {
  const Node& top = World::Current().Top();
  for (LocaleText* text : top.GetAllBelow<LocaleText>(Search::IncludeInactive)) text->UpdateLocale();
  for (auto* changer : top.GetAllBelow<LocaleEasyAutoChange>(Search::IncludeInactive)) changer->Refresh();
}

eLocaleLanguage LocaleManager::CheckCanUseLanguage(eLocaleLanguage language) const {
  if (!m_selfObject->m_localeEnable) return JP;
  const int index = static_cast<int>(language);
  // The last flag is not counted: five flags make the indexes 0 to 3 usable. With two flags just
  // index 0 is left, so a request for EN (1) comes to JP.
  const int usableCount = GetLanguageEnablesCount() - 1;
  if (index < 0 || index >= usableCount) return usableCount > static_cast<int>(EN) ? EN : JP;
  return m_selfObject->m_languageEnables[index] ? language : EN;
}

eLocaleLanguage LocaleManager::GetDeviceLanguage() const { return CheckCanUseLanguage(SystemLanguage()); }

std::string LocaleManager::GetCultureInfo(eLocaleLanguage language) {
  switch (language) {
    case JP:
      return "ja-JP";
    case TW:
      return "zh-TW";
    case CN:
      return "zh-CN";
    case FR:
      return "fr-FR";
    default:
      return "en-US";
  }
}

int LocaleManager::LocaleGetSetDataBuffer(bool save, std::span<uint8_t> buffer, int position, bool sizeOnly) {
  RecordPacker packer(save, buffer, position, sizeOnly);
  packer.Field(m_sys_i);
  return packer.Size();
}

void LocaleManager::OnUpdate() {
  if (!initialized || lastSave) return;
  retryIn -= Time::UnscaledDelta();
  if (retryIn <= 0) SaveLoadFile(true);
}

void LocaleManager::SaveLoadFile(bool save) {
  // LocaleGetSetDataBuffer measures the size given here, so both must pack the same fields.
  const platform::WriteResult result =
      SaveLoadRecordFile(save, localesaveFileName, LocaleGetSetDataSize(), [this](RecordPacker& packer) {
        packer.Field(m_sys_i);
        // A damaged file must not choose a column that the text tables lack. It starts as on the first day.
        if (packer.IsReading() && !IsLanguage(GetLocale())) m_sys_i[SYS_LOCALE_INIT] = m_sys_i[SYS_LOCALE] = 0;
      });
  // A load that writes a missing file counts as a save.
  if (save || !result) {
    // After a failure OnUpdate counts retryIn down and saves again, which comes back here and
    // restarts the delay.
    lastSave = result;
    retryIn = Util::kSaveRetrySeconds;
  }
}

}  // namespace Qb::Kivo
