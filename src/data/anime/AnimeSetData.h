// The poses that each bird can take on each goods. A visitor draws one of its set uniformly, so a repeated entry is a
// weight; entry 0 is the pose for a performance.
#pragma once

#include <array>
#include <vector>

#include "data/Table.h"
#include "data/goods/GoodsData.h"

namespace Qb::Kivo {

// Three lists of one length, at least two, read in parallel.
struct AnimeSetData {
  std::vector<int> KivoAnimeArray;   // the bird's slot
  std::vector<int> GoodsAnimeArray;  // the goods' slot
  std::vector<int> XYArray;          // the goods' frame whose anchor the bird stands on

  int Count() const { return static_cast<int>(KivoAnimeArray.size()); }
  bool Contains(int entry) const { return entry >= 0 && entry < Count(); }
};

struct GoodsCharaAnimeSetData {
  std::array<AnimeSetData, kGoodsCount> AnimeSetArray;  // by goods ID
};

struct GoodsCharaAnimeSetDataSet {
  static const Table<GoodsCharaAnimeSetData> GoodsCharaAnimeSetDataList;  // by bird ID
};

}  // namespace Qb::Kivo
