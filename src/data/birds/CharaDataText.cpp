#include "data/birds/CharaDataText.h"

#include "data/eLocaleLanguage.h"

namespace Qb::Kivo {
namespace {

std::vector<CharaDataText> BuildTexts() { return std::vector<CharaDataText>(kLanguageCount); }

}  // namespace

constinit const Table<CharaDataText> CharaDataTextSet::CharaDataTextList{BuiltOnce<BuildTexts>};

}  // namespace Qb::Kivo
