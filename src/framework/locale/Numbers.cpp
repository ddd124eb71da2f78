/*
 * Formats amounts for the effective language through ICU: one function groups the digits, another
 * picks the singular or plural text and puts the formatted number into it. PointsText joins the
 * two for both kinds of feathers.
 */
#include "framework/locale/Numbers.h"

#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/plurrule.h>

#include <memory>

#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/locale/TextMarkup.h"

namespace Qb::Kivo {

std::string GroupDigits(int64_t value) {
  const icu::Locale culture(LocaleManager::GetCultureInfo(LocaleManager::EffectiveLanguage()).c_str());
  UErrorCode status = U_ZERO_ERROR;
  const auto formatter = icu::number::NumberFormatter::withLocale(culture).adoptSymbols(
      icu::NumberingSystem::createInstanceByName("latn", status));
  std::string text;
  formatter.formatInt(value, status).toString(status).toUTF8String(text);
  // ICU calls pass an earlier error on through status, so one check at the end covers them; on
  // failure 2600 comes out ungrouped as "2600".
  return U_SUCCESS(status) ? text : std::to_string(value);
}

std::string CountedText(int oneId, int otherId, int64_t amount, std::string_view number) {
  const icu::Locale language(LocaleManager::GetCultureInfo(LocaleManager::EffectiveLanguage()).c_str());
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(language, status));
  // The amount decides the wording, not the digits shown: 0 is "one" in French but not in English,
  // and Japanese has no "one" at all.
  const bool isOne = U_SUCCESS(status) && rules->select(static_cast<double>(amount)) == icu::UnicodeString(u"one");
  return ReplaceAll(LocaleTextNames::GetLocaleText(isOne ? oneId : otherId), Placeholder::kNumber, number);
}

std::string PointsText(int pointType, int64_t amount, std::string_view number) {
  const bool rainbow = pointType != 0;
  return CountedText(rainbow ? TextId::kRainbowFeathersOne : TextId::kFeathersOne,
                     rainbow ? TextId::kRainbowFeathersOther : TextId::kFeathersOther, amount, number);
}

std::string PointsText(int pointType, int64_t amount) { return PointsText(pointType, amount, GroupDigits(amount)); }

}  // namespace Qb::Kivo
