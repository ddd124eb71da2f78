// A label that shows a system text in the effective language, from its creation and after every change of language.
// Without an id it keeps whatever text it was given.
#pragma once

#include "data/eLocaleLanguage.h"
#include "engine/widgets/Label.h"
#include "framework/Prelude.h"
#include "framework/locale/TextId.h"

namespace Qb::Kivo {

class LocaleText : public Label {
 public:
  explicit LocaleText(int textID = TextId::kNone, const TextStyle& style = {}, bool convertKakkoToTag = false)
      : Label({}, style), m_textID(textID), m_convertKakkoToTag(convertKakkoToTag) {}

  int m_textID;
  bool m_convertKakkoToTag;  // show the text's 【 】 and 『 』 as highlights

  void UpdateLocale();
  void UpdateLocale(eLocaleLanguage language);
  // For layout work: a label without an id takes the first id whose text it shows.
  void UpdateTextToID();

  void OnCreate() override;
};

}  // namespace Qb::Kivo
