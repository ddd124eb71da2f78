// The economy's fixed prices and rewards. Amounts are rainbow feathers unless the name says Normal.
#pragma once

#include <string>
#include <vector>

#include "data/Table.h"

namespace Qb::Kivo {

struct OtherData {
  int dummy = 0;
};

struct OtherDataSet {
  static constexpr int BellMax = 3;   // free invitation uses a day
  static constexpr int BellCost = 5;  // each use after those
  static constexpr int SyoutaiCreateCost = 5;
  static constexpr int ShareCreateCost = 5;  // on top of the stage's price

  // The crow's thank-you gift, and its chance in percent of showing in a scene while it may come.
  static constexpr int RewardPoint = 5;
  static constexpr int RewardItemID = 0;
  static constexpr int RewardItemNum = 1;
  static constexpr int RewardPercent = 30;

  static constexpr int AlbumPagePlusPrice = 10;
  static constexpr int TagDataPlusPrice = 50;
  static constexpr int TutorialFirstPointNormal = 120;
  static constexpr int TutorialFirstPointSpecial = 0;
  static constexpr int EnsouAddCharacterPoint = 6;  // a bird added to a concert
  static constexpr int TutorialEndPointNormal = 500;
  static constexpr int TutorialEndPointSpecial = 0;

  static const Table<OtherData> OtherDataList;  // empty

  std::vector<std::string> dummy;
};

}  // namespace Qb::Kivo
