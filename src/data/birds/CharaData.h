// The 28 birds: what draws each to the café, how long it stays and what it leaves behind. A bird's ID is its index
// here and its number everywhere else. Stays are counted in simulation steps of 300 seconds.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "data/Table.h"
#include "data/goods/GoodsData.h"
#include "data/places/PlaceData.h"

namespace Qb::Kivo {

inline constexpr int kCharaCount = 28;

struct CharaData {
  int ID = 0;
  int Priority = 0;  // ascending order of the bird lists
  std::string FaceImageName;
  std::string CharaImageName;
  int CharaTextID = 0;
  int Part = 0;
  int MusicalInstrumentID = 0;
  std::string CollectionImage;

  // The total stay from which the collection item and each secret may come.
  int CollectionStartNum = 0;
  int Secret1StartNum = 0;
  int Secret2StartNum = 0;
  int Secret3StartNum = 0;
  int CollectionStartPercent = 0;
  double CollectionAddPercent = 0;  // for each step beyond the threshold

  int Hanepower = 0;     // a gift grows with this times the steps stayed
  int NijiPercent = 0;   // chance that a full stay is paid in rainbow feathers
  int Taizai = 0;        // mean stay
  int TaizaiHendou = 0;  // the stay varies within [-this, this)

  std::array<int, kLiveGohanCount> GohanPercent{};  // arrival chance by food
  std::array<int, kSquareCount> BgPercent{};        // arrival chance by square
  std::array<int, kSeatCount> PlacePercent{};       // weight and gift factor by seat - kFirstSeat
  std::array<int, kGoodsCount> GoodsPercent{};      // visit weight by goods

  std::string Gender;
  std::chrono::year_month_day Birthday{};  // only month and day are shown
};

struct CollectionData {
  std::string ImageName;
};

struct CharaDataSet {
  static const Table<CharaData> CharaDataList;
};

}  // namespace Qb::Kivo
