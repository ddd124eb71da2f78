// The wording of the interface's fixed texts. The game reads it through LocaleTextNames.
#pragma once

#include <string_view>

namespace Qb::Kivo {

// The languages stand in order of completeness, so that a row can leave out those it lacks.
struct SystemText {
  int id;
  std::string_view japanese;
  std::string_view english;
  std::string_view french{};
  std::string_view traditionalChinese{};
  std::string_view simplifiedChinese{};
};

// Null for an id without a text.
const SystemText* FindSystemText(int id);

}  // namespace Qb::Kivo
