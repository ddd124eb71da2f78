// Everything the player can own apart from songs and places: food (gohan), items and goods, one list each. Saves hold
// only a record's ID, which is its index; the kind follows from where the ID is stored.
#pragma once

#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

// Values of GoodsData::Type and ShopData::Type.
struct GoodsKind {
  static constexpr int kInactive = -1;
  static constexpr int kGohan = 0;
  static constexpr int kItem = 1;
  static constexpr int kGoods = 2;
  static constexpr int kExchange = 4;  // its records lie in the item list
};

// Values of the SoundEffect of goods and the SoundEffectID of places.
struct SoundEffectKind {
  static constexpr int kNone = 0;
  static constexpr int kReverb = 1;
  static constexpr int kChorus = 2;
  static constexpr int kEcho = 3;
};

inline constexpr int kGohanCount = 15;
inline constexpr int kLiveGohanCount = 5;  // the first rows; the rest are inactive
inline constexpr int kItemCount = 20;
inline constexpr int kGoodsCount = 35;

inline constexpr int kStapleGohanID = 0;  // never sold, never used up
inline constexpr int kWhistleItemID = 0;
inline constexpr int kBirdCallItemID = 1;
inline constexpr int kToRainbowItemID = 18;
inline constexpr int kToFeatherItemID = 19;

struct GoodsData {
  int ID = 0;
  int Priority = 0;  // ascending order of the goods screen, unique over all three lists
  int Type = 0;      // GoodsKind
  std::string ImageName;
  int TextID = 0;
  int Syouhi = 0;             // 1 when it is used up
  int SoundEffect = 0;        // SoundEffectKind, put on the part of a bird that plays here
  std::string SoundFileName;  // goods: rung at the song's phrases; items: played on use
  int OmakasePlace = 0;       // automatic placement: 1 to 5 for seats 3 to 7
  int OmakasePercent = 0;     // weight among the goods of that seat
  int GohanKouka = 0;         // how long a food lasts, in steps of 300 seconds
};

struct GoodsDataSet {
  static const Table<GoodsData> GoodsDataList;  // empty
  static const Table<GoodsData> GohanDataList;
  static const Table<GoodsData> ItemDataList;
  static const Table<GoodsData> GoodsGoodsDataList;
};

}  // namespace Qb::Kivo
