/*
 * Turns a text id or a language into a string. The helper Pick indexes small arrays by the
 * language's number, so their order has to be that of eLocaleLanguage. Texts come from the system
 * text table, and the share footer also gets a page from the settings filled in.
 */
#include "framework/locale/LocaleTextNames.h"

#include <fmt/format.h>

#include "framework/locale/LocaleManager.h"
#include "framework/locale/SystemTexts.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

using ByLanguage = std::array<std::string_view, kLanguageCount>;

constexpr ByLanguage kEventNames{"_jp", "_en", "_tw", "_cn", "_fr"};
constexpr ByLanguage kSuffixes{"jp", "en", "tw", "cn", "fr"};
constexpr ByLanguage kSystemCodes{"ja", "en", "zh_TW", "zh_CN", "fr_FR"};

std::string Pick(const ByLanguage& texts, eLocaleLanguage language) {
  const int index = static_cast<int>(language);
  return IsLanguage(index) ? std::string(texts[index]) : std::string();
}

}  // namespace

std::string LocaleTextNames::GetLocaleText(int id, eLocaleLanguage language) {
  const SystemText* row = FindSystemText(id);
  if (!row) return {};
  if (!IsLanguage(static_cast<int>(language))) language = eLocaleLanguage::JP;
  // SystemText stores French third, whereas Pick expects Japanese, English, traditional and
  // simplified Chinese, then French.
  std::string text =
      Pick({row->japanese, row->english, row->traditionalChinese, row->simplifiedChinese, row->french}, language);
  if (id != TextId::kShareFooter) return text;
  const auto& pages = platform::Platform::Get().GetSettings().pages;
  // Just the footer goes through fmt, so braces in other texts stay as they are. Languages other
  // than Japanese share gameEn.
  return fmt::format(fmt::runtime(text), language == eLocaleLanguage::JP ? pages.gameJa : pages.gameEn);
}

std::string LocaleTextNames::GetLocaleText(int id) { return GetLocaleText(id, LocaleManager::EffectiveLanguage()); }

std::string eLocaleLanguageExtension::GetName(eLocaleLanguage language) {
  // Without this test GetLocaleText would answer in Japanese for an invalid value.
  if (!IsLanguage(static_cast<int>(language))) return {};
  return LocaleTextNames::GetLocaleText(TextId::kLanguageName, language);
}

std::string eLocaleLanguageExtension::GetEventName(eLocaleLanguage language) { return Pick(kEventNames, language); }

std::string eLocaleLanguageExtension::GetLanguageSuffixes(eLocaleLanguage language) {
  return Pick(kSuffixes, language);
}

std::string eLocaleLanguageExtension::GetAndroidLanguage(eLocaleLanguage language) {
  return Pick(kSystemCodes, language);
}

}  // namespace Qb::Kivo
