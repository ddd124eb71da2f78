#include "data/tutorial/TutorialDataText.h"

#include "data/eLocaleLanguage.h"

namespace Qb::Kivo {
namespace {

std::vector<TutorialDataText> BuildTexts() { return std::vector<TutorialDataText>(kLanguageCount); }

}  // namespace

constinit const Table<TutorialDataText> TutorialDataTextSet::TutorialDataTextList{BuiltOnce<BuildTexts>};

}  // namespace Qb::Kivo
