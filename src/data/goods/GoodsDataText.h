// Names and descriptions of one kind of owned thing in one language. Columns are indexed by GoodsData::TextID; a
// missing text is empty and has no fall-back. Descriptions come broken into lines.
#pragma once

#include <string>
#include <vector>

#include "data/Table.h"

namespace Qb::Kivo {

struct GoodsDataText {
  std::vector<std::string> Name;
  std::vector<std::string> ShopInfo;   // the shop's detail window
  std::vector<std::string> GoodsInfo;  // the goods screen's
};

// Each list is by language.
struct GoodsDataTextSet {
  static const Table<GoodsDataText> GoodsDataTextList;  // columns of 50
  static const Table<GoodsDataText> GohanDataTextList;  // of 15
  static const Table<GoodsDataText> ItemDataTextList;   // of 20
};

}  // namespace Qb::Kivo
