/*
 * Looks up the text for an id and, where asked, turns its brackets into colour tags.
 */
#include "framework/locale/LocaleText.h"

#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/locale/TextMarkup.h"

namespace Qb::Kivo {

void LocaleText::OnCreate() {
  Label::OnCreate();
  UpdateLocale();
}

void LocaleText::UpdateLocale() { UpdateLocale(LocaleManager::EffectiveLanguage()); }

void LocaleText::UpdateLocale(eLocaleLanguage language) {
  if (m_textID != TextId::kNone) SetText(LocaleTextNames::GetLocaleText(m_textID, language));
  if (m_convertKakkoToTag) SetText(ConvertKakkoToRichTextColorTag(Text()));
}

void LocaleText::UpdateTextToID() {
  // Setting m_textID also ends the loop, so the lowest matching id wins; LOCALE_TEXT_NAMES_ID_MAX
  // itself is not tried.
  for (int id = 0; id < LocaleTextNames::LOCALE_TEXT_NAMES_ID_MAX && m_textID == TextId::kNone; ++id) {
    if (LocaleTextNames::GetLocaleText(id) == Text()) m_textID = id;
  }
}

}  // namespace Qb::Kivo
