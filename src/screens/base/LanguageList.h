// The choice of language, as the title and the settings offer it.
#pragma once

#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {

// One row for each enabled language, with its own name in "Text" and the value {row, language}.
void FillLanguageList(ScrollRectPlus& list, ScrollRectPlus::buttonCallBack onTap);
// Switches to the language of a row's value, saves the choice and refreshes every localised text.
void ChooseLanguage(const std::vector<int>& rowValue);

}  // namespace Qb::Kivo
