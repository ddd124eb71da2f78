#include "data/goods/GoodsDataText.h"

#include "data/eLocaleLanguage.h"

namespace Qb::Kivo {
namespace {

std::vector<GoodsDataText> BuildTexts() { return std::vector<GoodsDataText>(kLanguageCount); }

}  // namespace

constinit const Table<GoodsDataText> GoodsDataTextSet::GoodsDataTextList{BuiltOnce<BuildTexts>};
constinit const Table<GoodsDataText> GoodsDataTextSet::GohanDataTextList{BuiltOnce<BuildTexts>};
constinit const Table<GoodsDataText> GoodsDataTextSet::ItemDataTextList{BuiltOnce<BuildTexts>};

}  // namespace Qb::Kivo
