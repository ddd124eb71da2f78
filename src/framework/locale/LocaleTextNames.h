// Looks up the interface's fixed texts: `LocaleTextNames::GetLocaleText(TextId::kQuitQuestion)`. The texts of birds,
// goods, songs and places live with their records in DataSet.
#pragma once

#include <string>

#include "data/eLocaleLanguage.h"
#include "framework/locale/TextId.h"

// clang-format off
#define KIVORA_TEXT_IDS_1_TO_9(P) P##1_ID, P##2_ID, P##3_ID, P##4_ID, P##5_ID, P##6_ID, P##7_ID, P##8_ID, P##9_ID
#define KIVORA_TEXT_IDS_10(P) P##0_ID, KIVORA_TEXT_IDS_1_TO_9(P)
#define KIVORA_TEXT_IDS_1_TO_99(P) \
  KIVORA_TEXT_IDS_1_TO_9(P##0), KIVORA_TEXT_IDS_10(P##1), KIVORA_TEXT_IDS_10(P##2), KIVORA_TEXT_IDS_10(P##3), \
  KIVORA_TEXT_IDS_10(P##4), KIVORA_TEXT_IDS_10(P##5), KIVORA_TEXT_IDS_10(P##6), KIVORA_TEXT_IDS_10(P##7), \
  KIVORA_TEXT_IDS_10(P##8), KIVORA_TEXT_IDS_10(P##9)
// clang-format on

namespace Qb::Kivo {

struct LocaleTextNames {
  // Every id by its number, as SYSTEM_040_ID or APP_342_ID. TextId names those in use by their meaning.
  enum : int {
    LOCALE_LANGAG_NAME_ID = 0,
    KIVORA_TEXT_IDS_1_TO_99(SYSTEM_0),
    SYSTEM_100_ID,
    APP_300_ID = 300,
    KIVORA_TEXT_IDS_1_TO_99(APP_3),
    LOCALE_TEXT_NAMES_ID_MAX = APP_399_ID,
  };

  // Empty where the language has no text for the id. A value that is no language reads as Japanese.
  static std::string GetLocaleText(int id, eLocaleLanguage language);
  // In the effective language.
  static std::string GetLocaleText(int id);
};

// Each is empty for a value that is no language.
struct eLocaleLanguageExtension {
  static std::string GetName(eLocaleLanguage language);              // in the language itself
  static std::string GetEventName(eLocaleLanguage language);         // "_jp"
  static std::string GetLanguageSuffixes(eLocaleLanguage language);  // "jp"
  static std::string GetAndroidLanguage(eLocaleLanguage language);   // "ja"
};

}  // namespace Qb::Kivo

#undef KIVORA_TEXT_IDS_1_TO_99
#undef KIVORA_TEXT_IDS_10
#undef KIVORA_TEXT_IDS_1_TO_9
