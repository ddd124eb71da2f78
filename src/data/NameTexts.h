// Names are written a row an id with the languages side by side, as a translator wants them, and stored a record a
// language, as the screens want them. This turns the one into the other.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "data/eLocaleLanguage.h"

namespace Qb::Kivo {

struct NameRow {
  int textID;
  std::string_view byLanguage[kLanguageCount];
};

// One copy of `blank` a language, with its Name column filled from `rows`.
template <class Text>
std::vector<Text> NameTexts(std::span<const NameRow> rows, const Text& blank = {}) {
  std::vector<Text> texts(kLanguageCount, blank);
  for (const NameRow& row : rows) {
    for (int language = 0; language < kLanguageCount; ++language) {
      texts[language].Name.at(row.textID) = row.byLanguage[language];
    }
  }
  return texts;
}

}  // namespace Qb::Kivo
