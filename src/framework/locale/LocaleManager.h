// Keeps the player's language and its small file. The requested language is what the player chose, and the master
// data follows it; the effective one is that choice filtered through the enabled languages, and the system texts and
// the localised components follow that.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/eLocaleLanguage.h"
#include "framework/managers/SettingsAssetList.h"
#include "platform/Files.h"

namespace Qb::Kivo {

struct LocaleManagerObject : DataAsset {
  bool m_localeEnable = true;  // when off, everything is Japanese
  // By language. The last entry is never effective, so offering French takes a sixth.
  std::vector<bool> m_languageEnables{true, true, false, false, false};
  // The first start takes the device's language when both are set, and m_defaultInitLanguage otherwise.
  bool m_useDeviceLanguage = true;
  bool m_initPlayUseDeviceLanguage = true;
  eLocaleLanguage m_defaultInitLanguage = eLocaleLanguage::JP;
};

class LocaleManager : public SingletonComponent<LocaleManager> {
 public:
  static constexpr char localesaveFileName[] = "languageFile";

  // The integers of the language file; the rest are reserved.
  static constexpr int SYS_VER = 0;
  static constexpr int SYS_LOCALE_INIT = 1;  // 1 once the first start has been handled
  static constexpr int SYS_LOCALE = 2;       // the requested language
  static constexpr int SYS_DATA_SIZE = 10;

  std::shared_ptr<const LocaleManagerObject> m_selfObject = std::make_shared<LocaleManagerObject>();
  eLocaleLanguage m_now_language = eLocaleLanguage::JP;  // the effective language
  std::array<int, SYS_DATA_SIZE> m_sys_i{};

  // The manager's effective language, or Japanese when there is no manager.
  static eLocaleLanguage EffectiveLanguage();

  // What is on screen changes only with the next RefreshLocaleTextAll.
  void SetLocaleLanguage(eLocaleLanguage language, bool isChangeRequest, bool isSave);
  void SetLocale(int language);
  // Brings every localised component up to date, whether it is active or not.
  void RefreshLocaleTextAll();

  // The requested language.
  int GetLocale() const { return m_sys_i[SYS_LOCALE]; }
  int GetGameLanguageInt() const { return GetLocale(); }
  eLocaleLanguage GetGameLanguage() const { return static_cast<eLocaleLanguage>(GetLocale()); }
  bool IsSelectLangJapanese() const { return GetGameLanguage() == eLocaleLanguage::JP; }

  // The language that a request for this one comes to.
  eLocaleLanguage CheckCanUseLanguage(eLocaleLanguage language) const;
  eLocaleLanguage GetDeviceLanguage() const;
  void ChangeDeviceLanguage() {}
  int GetLanguageEnablesCount() const { return static_cast<int>(m_selfObject->m_languageEnables.size()); }

  // A locale name for FormatDateTime, such as "ja-JP"; without an argument, the effective language's.
  static std::string GetCultureInfo(eLocaleLanguage language);
  std::string GetCultureInfo() const { return GetCultureInfo(m_now_language); }

  // Writes, reads or only measures the file's integers and returns their size in bytes.
  int LocaleGetSetDataBuffer(bool save, std::span<uint8_t> buffer, int position, bool sizeOnly);
  int LocaleGetSetDataSize() { return LocaleGetSetDataBuffer(false, {}, 0, true); }

  // Whether the language chosen last waits to be written, because the write failed, and why. It is tried again now and
  // then until it is written.
  bool IsSaveFailing() const { return !lastSave; }
  const platform::WriteResult& LastSave() const { return lastSave; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void Initialize();
  eLocaleLanguage FirstLanguage() const;
  void SaveLoadFile(bool save);

  bool initialized = false;  // never on a duplicate
  platform::WriteResult lastSave;
  double retryIn = 0;  // seconds, while the save fails
};

}  // namespace Qb::Kivo
