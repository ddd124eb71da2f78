/*
 * Pins the static tables of DataSet by walking them whole and comparing counts, sums and chosen
 * rows with numbers written here, so that a changed record shows up as a changed total. Lookups
 * are tried from both sides: a known id must give its record, and an unknown one null, an empty
 * text, row zero or an exception, depending on the function. Every test but the last only reads
 * the tables, so these need no order among themselves. The last one writes to a song and has to
 * put it back.
 */
#include "data/DataSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <set>

namespace Qb::Kivo {
namespace {

using testing::ElementsAre;

// The sum starts from an int zero, so it stays an int, and an empty list gives 0.
int Sum(const auto& numbers) { return std::accumulate(numbers.begin(), numbers.end(), 0); }

// Keeps the table's order, so an ElementsAre on the result checks the order of the ids too.
template <class Record>
std::vector<int> IDsOfType(const Table<Record>& table, int type) {
  std::vector<int> ids;
  for (const Record& record : table) {
    if (record.Type == type) ids.push_back(record.ID);
  }
  return ids;
}

TEST(DataSet, BirdWeightsAddUpAndPrioritiesAreAPermutation) {
  int goods = 0, gohan = 0, hanepower = 0, squares = 0;
  std::set<int> priorities;
  ASSERT_EQ(DataSet::Chara.Count(), 28);
  for (const CharaData& bird : DataSet::Chara) {
    // Compares addresses: Find must give the table's own record and not an equal copy, which is
    // why the loop takes each bird by reference.
    EXPECT_EQ(DataSet::Chara.Find(bird.ID), &bird);
    EXPECT_TRUE(bird.Birthday.ok());
    EXPECT_LT(bird.CollectionStartNum, bird.Secret1StartNum);
    EXPECT_LT(bird.Secret1StartNum, bird.Secret2StartNum);
    EXPECT_LT(bird.Secret2StartNum, bird.Secret3StartNum);
    goods += Sum(bird.GoodsPercent);
    gohan += Sum(bird.GohanPercent);
    squares += Sum(bird.BgPercent);
    hanepower += bird.Hanepower;
    priorities.insert(bird.Priority);
  }
  EXPECT_EQ(goods, 8624);
  EXPECT_EQ(gohan, 1167);
  EXPECT_EQ(hanepower, 3945);
  // With 300 for each of the 28 birds the total would be 8400; the table holds 200 less, 8200.
  EXPECT_EQ(squares, 28 * 300 - 200);
  // The set drops duplicates, so 28 entries mean that no two birds share a priority. The sum 0 + 1
  // + ... + 27 = 378 then fits the numbers 0 to 27.
  EXPECT_EQ(priorities.size(), 28u);
  EXPECT_EQ(Sum(priorities), 27 * 28 / 2);
}

TEST(DataSet, TheShopSellsLiveRecordsAndEveryGoodsInPriorityOrder) {
  // Both arrays are indexed by NijiFlag, which therefore has to be 0 or 1 in each row that sells
  // goods.
  int price[2]{}, rows[2]{};
  ASSERT_EQ(DataSet::Shop.Count(), 42);
  for (const ShopData& row : DataSet::Shop) {
    EXPECT_EQ(DataSet::Shop.Find(row.Index), &row);
    const GoodsData* sold = DataSet::GetGoodsDataFromIDAndType(row.GoodsID, row.Type);
    // An ASSERT, because the checks below read through the pointer.
    ASSERT_NE(sold, nullptr) << row.Index;
    EXPECT_EQ(sold->Type, row.Type);
    if (row.Type != GoodsKind::kGoods) continue;
    // Goods priorities run on with the shop rows: goods sold in the row with Index 10 must have
    // Priority 103.
    EXPECT_EQ(sold->Priority, 93 + row.Index);
    price[row.NijiFlag] += row.Price;
    ++rows[row.NijiFlag];
  }
  EXPECT_THAT(price, ElementsAre(22510, 3560));
  // 14 and 21 make 35 rows of goods; the other 7 of the 42 rows sell something else and were
  // skipped.
  EXPECT_THAT(rows, ElementsAre(14, 21));
  EXPECT_EQ(DataSet::Shop[7].Price, OtherDataSet::TutorialFirstPointNormal);
}

TEST(DataSet, AutomaticPlacementWeightsAddUpBySeat) {
  int weights[kSeatCount]{};
  // OmakasePlace counts seats from 1 and the array from 0, so place 1 adds to weights[0]. A place
  // of 0 would write in front of the array.
  for (const GoodsData& goods : DataSet::Goods) weights[goods.OmakasePlace - 1] += goods.OmakasePercent;
  EXPECT_THAT(weights, ElementsAre(660, 1120, 990, 570, 770));
}

TEST(DataSet, OnlyLiveRecordsAreOnOffer) {
  EXPECT_THAT(IDsOfType(DataSet::Gohan, GoodsKind::kGohan), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_THAT(IDsOfType(DataSet::Item, GoodsKind::kItem), ElementsAre(0, 1));
  EXPECT_THAT(IDsOfType(DataSet::Place, PlaceKind::kSquare), ElementsAre(0, 1, 2));
  EXPECT_THAT(IDsOfType(DataSet::Place, PlaceKind::kStage), ElementsAre(31, 33));
  EXPECT_EQ(DataSet::GetGohanCount(), 5);
  EXPECT_EQ(DataSet::GetEffectCount(), 8);
  // Each place must stand at the row equal to its id, whatever its type, or indexing by id would
  // give another place.
  for (int id = 0; id < kPlaceCount; ++id) EXPECT_EQ(DataSet::Place[id].ID, id);
}

TEST(DataSet, PoseSetsAddUpAndNameOnlyUsedSlots) {
  int birdSlots = 0, goodsSlots = 0, anchors = 0, entries = 0, secondPlayingPose = 0;
  // The three lists form one key, so two sets count as the same only if poses, goods animations
  // and positions all agree.
  std::set<std::vector<std::vector<int>>> distinct;
  for (int bird = 0; bird < kCharaCount; ++bird) {
    for (int goods = 0; goods < kGoodsCount; ++goods) {
      SCOPED_TRACE(testing::Message() << "bird " << bird << " on goods " << goods);
      const AnimeSetData& set = *DataSet::FindAnimeSet(bird, goods);
      ASSERT_GE(set.Count(), 2);
      ASSERT_EQ(set.GoodsAnimeArray.size(), set.KivoAnimeArray.size());
      ASSERT_EQ(set.XYArray.size(), set.KivoAnimeArray.size());
      for (const int slot : set.GoodsAnimeArray) EXPECT_NE(DataSet::FindGoodsAnime(goods, slot), nullptr);
      for (const int slot : set.KivoAnimeArray) {
        // A bird without a special pose has its playing animation in that slot, which no set may pick.
        const AnimeData* anime = DataSet::FindCharaAnime(bird, slot);
        ASSERT_NE(anime, nullptr);
        // Only slots 0 and 11 may show a playing animation. Slot 24 of bird 7 holds
        // kivo_007_ensou, so a set that picked it would compare true with false and fail.
        EXPECT_EQ(anime->XmlName.ends_with("_ensou"), slot == 0 || slot == 11);
      }
      entries += set.Count();
      birdSlots += Sum(set.KivoAnimeArray);
      goodsSlots += Sum(set.GoodsAnimeArray);
      anchors += Sum(set.XYArray);
      secondPlayingPose += set.KivoAnimeArray[0] == 11;
      distinct.insert({set.KivoAnimeArray, set.GoodsAnimeArray, set.XYArray});
    }
  }
  // The totals catch an edit that still names a usable slot: one bird slot changed from 3 to 4
  // would make birdSlots 39538.
  EXPECT_EQ(entries, 7417);
  EXPECT_EQ(birdSlots, 39537);
  EXPECT_EQ(goodsSlots, 3372);
  EXPECT_EQ(anchors, 29007);
  EXPECT_EQ(secondPlayingPose, 10);
  EXPECT_EQ(distinct.size(), 127u);
}

TEST(DataSet, BirdSlotsFollowThePatternOrTheirException) {
  // Slots 11 and 24 are each tried on two birds: slot 11 keeps the name pattern but differs in
  // action, while slot 24 is a pose of its own for bird 0 and the playing animation for bird 7.
  const struct {
    int bird, slot;
    const char* name;
    int action;
  } cases[] = {
      {1, 11, "kivo_001_ensou", 3}, {23, 11, "kivo_023_ensou", 0}, {3, 7, "kivo_003_tati", 1},
      {3, 8, "kivo_003_suwaru", 0}, {0, 24, "kivo_000_kazami", 1}, {7, 24, "kivo_007_ensou", 0},
  };
  for (const auto& expected : cases) {
    const AnimeData& anime = *DataSet::FindCharaAnime(expected.bird, expected.slot);
    EXPECT_EQ(anime.XmlName, expected.name);
    EXPECT_EQ(anime.Action, expected.action) << expected.name;
  }
}

TEST(DataSet, EmissionsRiseAndPhotoTimesKeepTheirHundredths) {
  int emissions = 0;
  for (const StageEffectTimingData& song : DataSet::EffectTiming) {
    emissions += song.EmitCount();
    // Starts at 1 to compare each time with the one before; two equal times fail as well.
    for (int k = 1; k < song.EmitCount(); ++k) EXPECT_LT(song.EmitTime(k - 1), song.EmitTime(k));
  }
  EXPECT_EQ(emissions, 164);

  // Collected as ints, so the comparison below is exact and free of float rounding.
  std::vector<int> hundredths;
  for (const auto& effect : DataSet::StageEffect)
    hundredths.push_back(DataSet::EffectShotSimTime[effect.ID].Hundredths());
  EXPECT_THAT(hundredths, ElementsAre(1000, 60, 80, 190, 30, 260, 150, 150));
}

TEST(DataSet, EffectPositionsAreFoundByPlaceAndEffectOrFallOnRowZero) {
  EXPECT_EQ(DataSet::EffectPos.Count(), 260);
  // The rows found here fit blocks of 20 per place: place 2 with effect 5 is 2 * 20 + 5 = 45, and
  // place 31 starts at 180, so place 33 with effect 7 is 220 + 7. Place 8 and effect 20 have no
  // row and fall on row 0.
  const struct {
    int place, effect, row, pointCount;
    DataPoint last;
  } cases[] = {
      {2, 5, 45, 5, {7.24f, 6.91f}}, {33, 7, 227, 5, {-6.86f, -2.3f}}, {31, 0, 180, 1, {0, 13.69f}},
      {3, 0, 60, 1, {0, 0}},         {31, 12, 192, 1, {0, 0}},         {8, 1, 0, 1, {0, 13.69f}},
      {1, 20, 0, 1, {0, 13.69f}},
  };
  for (const auto& expected : cases) {
    const int row = DataSet::GetEffectPosIndexFromBgNoAndEffID(expected.place, expected.effect);
    EXPECT_EQ(row, expected.row);
    EXPECT_EQ(DataSet::GetEffectPos(row, expected.pointCount - 1), expected.last) << row;
    // One past the last point must give nothing, which fixes the exact number of points in the
    // row.
    EXPECT_EQ(DataSet::GetEffectPos(row, expected.pointCount), std::nullopt) << row;
  }
}

TEST(DataSet, PlacesWithoutALayoutGetThePlaceholderPoints) {
  EXPECT_EQ(DataSet::FindPlacePoint(32, 3), (DataPoint{7.65f, -0.6699996f}));
  // Both placeholders fit 5 + 6 * index: point 0 gives 5 and point 7 gives 47.
  EXPECT_EQ(DataSet::FindPlacePoint(5, 0), (DataPoint{5, 5}));
  EXPECT_EQ(DataSet::FindPlacePoint(50, 7), (DataPoint{47, 47}));
}

TEST(DataSet, ForgedIdsFindNoRecord) {
  // The extreme ints are here because index arithmetic such as id * 20 + effect would overflow on
  // them, so a range check has to come first.
  for (const int bad : {-1, 260, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DataSet::Place.Find(bad));
    EXPECT_THROW(DataSet::Music[bad], std::out_of_range);
    EXPECT_EQ(DataSet::GetCharaName(bad) + DataSet::GetMusicName(bad) + DataSet::GetPlaceName(bad), "");
    // For a lookup with two arguments, each is forged in turn while the other stays 0.
    EXPECT_FALSE(DataSet::GetGoodsDataFromIDAndType(bad, GoodsKind::kGoods) ||
                 DataSet::GetGoodsDataFromIDAndType(0, bad));
    EXPECT_FALSE(DataSet::FindCharaAnime(bad, 0) || DataSet::FindCharaAnime(0, bad));
    EXPECT_FALSE(DataSet::FindGoodsAnime(bad, 0) || DataSet::FindGoodsAnime(0, bad));
    EXPECT_FALSE(DataSet::FindAnimeSet(bad, 0) || DataSet::FindAnimeSet(0, bad));
    EXPECT_FALSE(DataSet::FindPlacePoint(bad, 0) || DataSet::FindPlacePoint(0, bad));
    EXPECT_FALSE(DataSet::GetEffectPos(bad, 0) || DataSet::GetEffectPos(0, bad));
  }
}

TEST(DataSet, RowsThatAreOnlyRoomInATableGiveNothingToDraw) {
  // Each pair of checks straddles the last used entry: goods 5 has an animation in slot 4 and none
  // in slot 5.
  EXPECT_TRUE(DataSet::FindGoodsAnime(5, 4));
  EXPECT_FALSE(DataSet::FindGoodsAnime(5, 5));
  EXPECT_TRUE(DataSet::FindLiveGohan(4));
  EXPECT_FALSE(DataSet::FindLiveGohan(5));
  EXPECT_TRUE(DataSet::FindEffectShotSimTime(7));
  EXPECT_FALSE(DataSet::FindEffectShotSimTime(8));
  EXPECT_FALSE(DataSet::GetGoodsItemGohanText(3));
}

TEST(DataSet, OnlyAGuestSongTakesStoreLinks) {
  // Song 9 lies past the last song, so the call has to ignore it without throwing.
  for (const int song : {0, 4, 9}) MusicDataSet::SetStoreLinks(song, "https://a.example/", "https://b.example/");
  EXPECT_EQ(DataSet::Music[0].storeLink(), "");
  EXPECT_EQ(DataSet::Music[4].storeLink(), "https://b.example/");
  // The tables are shared by the whole process, so the links are cleared for the tests that run
  // later.
  MusicDataSet::SetStoreLinks(4, "", "");
}

}  // namespace
}  // namespace Qb::Kivo
