/*
 * Fills a list with the enabled languages and applies the one whose row was tapped. The language
 * travels as the second number of the row's value, so both functions must keep to that order.
 */
#include "screens/base/LanguageList.h"

#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"

namespace Qb::Kivo {

void FillLanguageList(ScrollRectPlus& list, ScrollRectPlus::buttonCallBack onTap) {
  list.SupportInit();
  list.resetTopScrollPos();
  list.callbacks = std::move(onTap);

  const auto& enabled = LocaleManager::Instance()->m_selfObject->m_languageEnables;
  for (int language = 0; language < kLanguageCount; ++language) {
    if (!enabled.at(language)) continue;
    // Rows have no gaps: with language 0 enabled and 1 not, language 2 becomes row 1 with the
    // value {1, 2}.
    const int index = list.GetContentsCount();
    Node& row = list.CreateContentsObject();
    row.At<Label>("Text").SetText(eLocaleLanguageExtension::GetName(static_cast<eLocaleLanguage>(language)));
    list.AddContentsList(index, row, {index, language});
  }
}

void ChooseLanguage(const std::vector<int>& rowValue) {
  LocaleManager& locale = *LocaleManager::Instance();
  locale.SetLocaleLanguage(static_cast<eLocaleLanguage>(rowValue.at(1)), true, true);
  locale.RefreshLocaleTextAll();
}

}  // namespace Qb::Kivo
