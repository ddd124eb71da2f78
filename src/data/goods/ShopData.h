// The shop's offers in display order. Songs and places are sold from their own tables.
#pragma once

#include "data/Table.h"

namespace Qb::Kivo {

struct ShopData {
  int Index = 0;
  int GoodsID = 0;   // in the list that Type selects
  int Type = 0;      // GoodsKind
  int ItemNum = 0;   // pieces a unit; for an exchange, the amount of the other currency
  int NijiFlag = 0;  // the point type of Price: 0 feathers, 1 rainbow feathers
  int Price = 0;
};

struct ShopDataSet {
  static const Table<ShopData> ShopDataList;
};

}  // namespace Qb::Kivo
