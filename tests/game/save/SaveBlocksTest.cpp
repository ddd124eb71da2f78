/*
 * Checks the rules of the cafe, shared and daily blocks in memory: points, gifts, goods, names,
 * the picture book and what returns each day. The fixture binds references to the live blocks, so
 * a test sees at once what a call changed. Time comes from the device clock, which the tests set
 * in UTC and read through a time zone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/locale/LocaleManager.h"
#include "support/ModelTest.h"

namespace Qb::Kivo {
namespace {

using testing::ElementsAre;

class SaveBlocks : public support::ModelTest {
 protected:
  void SetTime(const char* utc) { DeviceClock().Set(platform::ParseIsoTime(utc).value()); }

  KivoCafeSaveData& cafe = save->Cafe();
  KivoOtherSaveData& shared = save->Shared();
  KivoAutoSaveData& daily = save->Daily();
};

TEST_F(SaveBlocks, ANewGameStartsWithFeathersAndAnEmptyDish) {
  // Gives the reset something to clear.
  save->MakeRich().SeatBand();
  save->game.CafeSaveDataReset();
  save->game.CafeSaveDataSetFirstData();
  EXPECT_EQ(std::tuple(shared.GetPoint(0), shared.GetPoint(1), cafe.GetFoodID(), cafe.enable),
            std::tuple(120, 0, -1, 1));
  EXPECT_TRUE(shared.GetFlagEnableCheck(eGetFlagList::Music, 0));
  EXPECT_FALSE(shared.GetFlagEnableCheck(eGetFlagList::Music, 1));
  EXPECT_EQ(shared.tagData[4].color, 4);
  EXPECT_EQ(shared.GetLastEnsouBG(), 31);
  EXPECT_FALSE(KivoDataManager::IsAnyonePlayingChara(cafe));
}

TEST_F(SaveBlocks, TheOldestGiftIsReceivedWhenThereIsNoRoomAndNonePaysTwice) {
  // The list has room for 100 gifts. The rainbow gift and 99 of 2 feathers fill it, so the next
  // one makes the oldest pay out its 7 and leave.
  save->SetPoints(0, 0).AddGift(0, PointType::kRainbow, 7);
  for (int i = 1; i < 100; ++i) save->AddGift(1, PointType::kFeather, 2);
  EXPECT_EQ(shared.GetPoint(PointType::kRainbow), 0);
  save->AddGift(5, PointType::kFeather, 1000);
  EXPECT_EQ(shared.GetPoint(PointType::kRainbow), 7);
  EXPECT_EQ(cafe.oreiDataList.back().guestID, 5);

  cafe.OreiDataUketori(3);
  // Receiving number 3 closes the gap, so the free place is the last one, 99.
  EXPECT_EQ(cafe.OreiDataGetEmptyIndex(), 99);
  cafe.OreiDataUketoriAll();
  // On an empty list this pays nothing, which the total of 1198 feathers confirms.
  cafe.OreiDataUketori(0);
  EXPECT_EQ(cafe.OreiDataGetEnableCount(), 0);
  EXPECT_EQ(shared.GetPoint(PointType::kFeather), 99 * 2 + 1000);
}

TEST_F(SaveBlocks, FavouriteGoodsPreferTheHigherIdOnATie) {
  EXPECT_THAT(cafe.GetKivoUseItemBest(0), ElementsAre(-1, -1, -1));
  auto& counts = cafe.kivoStateData[0].useItemCount;
  counts[3] = counts[7] = 5;
  EXPECT_THAT(cafe.GetKivoUseItemBest(0), ElementsAre(7, 3, -1));
  counts[1] = 2;
  // Item 9 has the higher id but only one use against two, so item 1 comes third. The id decides
  // only between equal counts.
  counts[9] = 1;
  EXPECT_THAT(cafe.GetKivoUseItemBest(0), ElementsAre(7, 3, 1));
}

TEST_F(SaveBlocks, ThePictureBookLearnsOfABirdStepByStep) {
  const auto state = [&] { return KivoDataManager::GetCharaDispState(cafe, 6); };
  EXPECT_EQ(state(), KivoDataManager::NeverCame);
  EXPECT_EQ(KivoDataManager::GetCharaFaceImageName(&cafe, 6), "Texture_face_none");
  EXPECT_EQ(KivoDataManager::GetCharaFaceImageName(nullptr, 6), "Texture_face_006");

  save->Seat(3, 0, 6);
  cafe.kivoStateData[6].techoEntryed = 0;
  EXPECT_EQ(state(), KivoDataManager::NeverSeen);
  CafeConversions::CreateCafeDataFromCafeSave(cafe);
  EXPECT_EQ(state(), KivoDataManager::Seen);

  cafe.kivoStateData[6].techoEntryed = KivoCafeSaveData::KivoState::kTechoOpened;
  save->Write();
  EXPECT_EQ(state(), KivoDataManager::Seen);
  // An opened page counts as read only after an update or a load. UpdateCafeData returns a new
  // block, so the one held here still says Seen until LoadShared replaces its content.
  EXPECT_EQ(KivoDataManager::GetCharaDispState(save->game.UpdateCafeData(cafe), 6), KivoDataManager::PageRead);
  save->saves.LoadShared();
  EXPECT_EQ(state(), KivoDataManager::PageRead);
}

TEST_F(SaveBlocks, PointsAndCountsStayWithinTheirLimits) {
  save->SetPoints(30, 999'995);
  shared.PointSub(PointType::kFeather, 50);
  // The sum would overflow an int, yet the points must stop at 999,999.
  shared.PointAdd(PointType::kRainbow, INT32_MAX);
  EXPECT_EQ(shared.GetPoint(PointType::kFeather), 0);
  EXPECT_EQ(shared.GetPoint(PointType::kRainbow), 999'999);
  EXPECT_TRUE(shared.IsGohanItemGoodsMax(GoodsKind::kExchange, kToRainbowItemID, 1));
  EXPECT_FALSE(shared.IsGohanItemGoodsMax(GoodsKind::kExchange, kToFeatherItemID, 1));

  const struct { int kind, most; } kinds[] = {{GoodsKind::kGohan, 99}, {GoodsKind::kItem, 99}, {GoodsKind::kGoods, 1}};
  for (const auto& [kind, most] : kinds) {
    shared.AddGohanItemGoods(kind, 1, -5);
    // Taking from nothing does not mark the thing as once owned. Owning it does, and the mark
    // stays when the count falls again, for goods from 1 to 0.
    EXPECT_FALSE(shared.IsGohanItemGoodsGetFlagEnable(kind, 1));
    shared.AddGohanItemGoods(kind, 1, 200);
    EXPECT_EQ(shared.GetGohanItemGoodsHave(kind, 1), most);
    shared.AddGohanItemGoods(kind, 1, -1);
    EXPECT_TRUE(shared.IsGohanItemGoodsGetFlagEnable(kind, 1));
    // The last argument is the amount to be added: with 98 of 99, adding 0 is below the limit and
    // adding 1 reaches it.
    EXPECT_FALSE(shared.IsGohanItemGoodsMax(kind, 1, 0));
    EXPECT_TRUE(shared.IsGohanItemGoodsMax(kind, 1, 1));
  }

  for (int i = 0; i < 16; ++i) shared.AddTagAddCount();
  EXPECT_EQ(shared.GetTagOpenCount(), 20);
}

TEST_F(SaveBlocks, BlankNamesReadAsTheDefaultOnes) {
  Top().AddChild("Locale").Add<LocaleManager>();
  // The ideographic space counts as blank too.
  shared.SetTagUName(0, " \u3000");
  shared.SetGuestUName(2, "Bo");
  EXPECT_EQ(shared.GetTagUName(0), "Tag");
  EXPECT_EQ(PhotoAlbumManager::GetAlbumName(1), DataSet::GetCharaName(1));
  EXPECT_EQ(PhotoAlbumManager::GetAlbumName(2), "Bo");
  EXPECT_EQ(PhotoAlbumManager::GetAlbumName(140), "Free");
}

TEST_F(SaveBlocks, TheLoginDayTurnsAtFourLocalTime) {
  DeviceClock().SetTimeZone("America/New_York");
  // New York is five hours behind UTC on this date, so this is 03:59 and still belongs to 1 March.
  SetTime("2026-03-02T08:59:00Z");
  EXPECT_EQ(KivoOtherSaveData::GetCurrentDate(), 2026'03'01);
  EXPECT_FALSE(shared.IsNotLogined());
  SetTime("2026-03-02T09:00:00Z");
  EXPECT_TRUE(shared.IsNotLogined());
}

TEST_F(SaveBlocks, BellAndCrowComeBackAtFourInJapanButTheGiftWaits) {
  DeviceClock().SetTimeZone("America/New_York");
  for (int i = 0; i < 3; ++i) daily.KyuukantyoBellNokoriCountUp();
  daily.KarasuStartShiire();

  SetTime("2026-03-01T18:59:59Z");
  cafe = save->game.UpdateCafeData(cafe);
  EXPECT_TRUE(daily.KyuukantyoBellIsNokoriZero());
  EXPECT_FALSE(daily.KarasuIsEnable());

  // 19:00 UTC is 04:00 in Japan. The device's own zone is set to New York to show that it plays no
  // part here.
  SetTime("2026-03-01T19:00:00Z");
  cafe = save->game.UpdateCafeData(cafe);
  EXPECT_EQ(daily.KyuukantyoBellNokori(), 3);
  EXPECT_TRUE(daily.KarasuIsEnable());

  // The crow's thanks do not expire at the turn of the day; they stay until taken, and only once.
  ASSERT_TRUE(daily.KarasuOreiEnable());
  daily.KarasuOreiGet(shared, 5, 0, 1);
  EXPECT_EQ(std::tuple(shared.GetPoint(1), shared.GetItemHave(0), daily.KarasuOreiEnable()), std::tuple(5, 1, false));
}

TEST_F(SaveBlocks, OnlyTheLastThreeFaceShotsAreKept) {
  // Only x and y of the position and z of the rotation are kept; the nines must vanish. The stored
  // ids are one higher than those given, so 1, 2 and 3 appear as 2, 3 and 4.
  for (int id = 0; id < 4; ++id) daily.SetKaoSSData(id, {id + 0.5f, -1, 9}, {9, 9, 45});
  int id = 0;
  Vec3 position, rotation;
  daily.GetKaoSSData(0, id, position, rotation);
  EXPECT_EQ(std::tuple(id, position, rotation), std::tuple(1, Vec3(1.5f, -1, 0), Vec3(0, 0, 45)));
  EXPECT_THAT(daily.kaoGetSSID, ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace Qb::Kivo
