// The messages of the tutorial and its tips in one language; a missing text is empty and has no fall-back.
#pragma once

#include <array>
#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

struct TutorialDataText {
  std::array<std::string, 30> Name;  // by message id
};

struct TutorialDataTextSet {
  static const Table<TutorialDataText> TutorialDataTextList;  // by language
};

}  // namespace Qb::Kivo
