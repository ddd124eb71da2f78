/*
 * Checks the conversions between a cafe's save record, its scene, the invitation bytes and a photo
 * setting. Describe makes a scene from the save, the scene is written to bytes, Receive reads them
 * back or gives null, and a received scene becomes a photo for the preview. Birds and goods share
 * slot numbers: 0 to 2 are the sparrow, the dish and the crow, and 3 to 7 are the seats. Many
 * tests write at fixed byte offsets, so a change of the layout has to be followed here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/photo/PhotoXmlAnimFileListManager.h"
#include "support/ModelTest.h"

namespace Qb::Kivo {
namespace {

using Convert = CafeConversions;
using AnimationData = PhotoData::AnimationData;

// Eight slots of 20 bytes follow the first 50 bytes, so they end at 50 + 8 * 20 = 210, where the
// effect count stands. In a slot the bird is at 0, its action at 2, three floats from 4 and the
// goods at 16.
constexpr int SlotAt(int slot) { return 50 + 20 * slot; }

class Scenes : public support::ModelTest {
 protected:
  std::shared_ptr<CafeData> Describe() { return Convert::CreateCafeDataFromCafeSave(save->Cafe()); }
  static std::shared_ptr<CafeData> Receive(ByteView bytes) {
    return Convert::CreateInvitationCafeDataFromInvitationBytes(bytes);
  }
  static std::string NameOf(const AnimationData& object) {
    return PhotoXmlAnimFileListManager::GetXmlName(object.animeXml);
  }
};

TEST_F(Scenes, TheSaveRecordSeatsItsBirdsInTheirPoses) {
  // The arguments are seat, goods and bird, so seat 5 gets goods without a bird.
  save->Seat(4, 9, 2).Seat(5, 3).Seat(6, 1, 8);
  const AnimeSetData& poses = *DataSet::FindAnimeSet(2, 9);
  save->Cafe().kivoStateData[2].playAnimeIndex = 1;
  // This index is one past the last pose. Describe sets it back to 0 in the save record itself,
  // which is checked below.
  save->Cafe().kivoStateData[8].playAnimeIndex = DataSet::FindAnimeSet(8, 1)->Count();
  save->Cafe().bgID = 2;

  const auto scene = Describe();
  EXPECT_EQ(scene->goodsActionBuf[4], (CafeData::AnimeSetDataBuffer{&poses, 1}));
  EXPECT_EQ(std::pair(scene->charaList[4].ID, scene->charaList[4].Anime), std::pair(2, poses.KivoAnimeArray[1]));
  EXPECT_EQ(std::pair(scene->goodsList[4].ID, scene->goodsList[4].Anime), std::pair(9, poses.GoodsAnimeArray[1]));
  EXPECT_EQ(std::pair(scene->charaList[5].ID, scene->goodsList[5].ID), std::pair(-1, 3));
  EXPECT_EQ(save->Cafe().kivoStateData[8].playAnimeIndex, 0);
  const DataPoint point = *DataSet::FindPlacePoint(2, 4);
  // The depth is a tenth of the height.
  EXPECT_EQ(scene->charaList[4].PositionChara, Vec3(point.x, point.y, point.y / 10));
}

TEST_F(Scenes, TheCrowShowsAThirdOfTheTimeWhileItMayCome) {
  const auto showings = [&] {
    int count = 0;
    // The sum is a count only because a hidden crow has 0 here and a shown one has 1.
    for (int i = 0; i < 1000; ++i) count += Describe()->charaList[CafeData::kCrowSlot].Anime;
    return count;
  };
  // At a chance of 0.3, 1000 draws spread by about sqrt(1000 * 0.3 * 0.7) = 14.5, so 50 allows
  // more than three deviations.
  EXPECT_NEAR(showings(), 300, 50);
  save->saves.Sys_SetTutorialEnd(false);
  EXPECT_EQ(showings(), 0);
  save->saves.Sys_SetTutorialEnd(true);
  save->Daily().KarasuCountEnd();
  EXPECT_EQ(showings(), 0);
}

TEST_F(Scenes, InvitationBytesHaveTheirFixedLayout) {
  save->Seat(4, 9, 2);
  save->Cafe().selectMusic = 8;
  const auto scene = Describe();
  scene->effectRandSeed = 0x01020304;
  scene->charaList[4].PositionChara = {1, 2, 3};
  scene->effectList = {{.ID = 7}, {.ID = 0}};
  const Bytes bytes = Convert::CreateInvitationBytesFromCafeData(*scene);

  // The effect list always has room for 100 entries of 4 bytes: 214 + 400 = 614, though only two
  // are in use.
  ASSERT_EQ(bytes.size(), 614u);
  // Integers have their high byte first and floats their low byte first, so 1.0f, or 0x3F800000,
  // reads as 0x0000803F. The four bytes at slot 0 take in bird 0 and its action 2, and an empty
  // seat's -1 reads back as 0xFFFF.
  const struct {
    int at, width, value;
  } fields[] = {{0, 4, 14},
                {40, 4, 0x01020304},
                {45, 1, 1},
                {48, 2, 8},
                {SlotAt(0), 4, 2},
                {SlotAt(3), 2, 0xFFFF},
                {SlotAt(4), 2, 2},
                {SlotAt(4) + 16, 2, 9},
                {SlotAt(4) + 4, 4, 0x0000803F},
                {210, 4, 2},
                {214, 2, 7}};
  for (const auto& [at, width, value] : fields) EXPECT_EQ(Util::ConnectRead(bytes, at, width), value) << at;

  const auto received = Receive(bytes);
  ASSERT_TRUE(received);
  EXPECT_EQ(CafeData::CreateBytesFromCafeData(*received), bytes);
  EXPECT_EQ(received->readVersion, 14);
}

TEST_F(Scenes, EveryCafeTheGameCanMakeIsReceivedInThePoseItWasSentIn) {
  for (int bird = 0; bird < kCharaCount; ++bird) {
    for (int goods = 0; goods < kGoodsCount; ++goods) {
      const AnimeSetData& poses = *DataSet::FindAnimeSet(bird, goods);
      for (int pose = 0; pose < poses.Count(); ++pose) {
        save->Seat(5, goods, bird);
        save->Cafe().kivoStateData[bird].playAnimeIndex = pose;
        // The food runs from -1 to kLiveGohanCount - 1: goods 0 go with -1, goods 1 with food 0
        // and so on.
        save->Cafe().SetNewFood(goods % (kLiveGohanCount + 1) - 1);
        const auto received = Receive(save->Invitation());
        ASSERT_TRUE(received) << bird << " on " << goods;
        // Two poses may use the same pair of animations, and then the index found can differ from
        // the one sent. So the animations are compared, not the indexes.
        const int found = received->goodsActionBuf[5].index;
        ASSERT_EQ(poses.KivoAnimeArray[found], poses.KivoAnimeArray[pose]);
        ASSERT_EQ(poses.GoodsAnimeArray[found], poses.GoodsAnimeArray[pose]);
        const auto preview = Convert::CreatePhotoSettingFromInvitationCafeData(*received);
        for (const AnimationData& object : preview->photoSetting.animetionDataList) ASSERT_GE(object.animeXml, 0);
        // This takes the bird off seat 5 before the next one is put there.
        save->Cafe().kivoStateData[bird] = {};
      }
    }
  }
}

TEST_F(Scenes, OnAStageTheBirdsPlayAndStandOnThePlacesPoints) {
  Bytes bytes = save->SeatBand().Invitation();
  // Bytes 46 and 47 hold the place. Only they change, so the positions still in the bytes belong
  // to the old place and must give way to those of place 31.
  Util::ConnectWrite(31, bytes, 46, 2);
  const auto concert = Receive(bytes);
  EXPECT_TRUE(concert->isPlaying);
  EXPECT_EQ(concert->charaList[3].PositionChara, KivoDataManager::GetCafeXmlPositionConvertVector3(31, 3));
}

TEST_F(Scenes, TheOlderFormatGetsItsDepthsFromItsHeights) {
  const auto scene = Describe();
  scene->charaList[7].PositionChara = {1.5f, -2, 9};
  scene->effectList = {{.ID = 3}};
  Bytes bytes = Convert::CreateInvitationBytesFromCafeData(*scene);
  // This is the low byte of the version, 14 in the present format.
  bytes[3] = 13;
  // The older slots have no depth, so its four bytes are cut from each. Going from the last slot
  // down keeps the offsets of the earlier ones valid.
  for (int slot = 7; slot >= 0; --slot)
    bytes.erase(bytes.begin() + SlotAt(slot) + 12, bytes.begin() + SlotAt(slot) + 16);

  const auto received = Receive(bytes);
  ASSERT_TRUE(received);
  // The height -2 gives -0.2, and the 9 that was set is gone.
  EXPECT_EQ(received->charaList[7].PositionChara, Vec3(1.5f, -2, -0.2f));
  EXPECT_EQ(received->effectList.at(0).ID, 3);
}

TEST_F(Scenes, ForgedBytesAreRefused) {
  // The comma puts the band on its seats before the scene is described.
  const auto scene = (save->SeatBand(), Describe());
  scene->effectList = {{.ID = 1}};
  const Bytes good = Convert::CreateInvitationBytesFromCafeData(*scene);
  // One effect needs 214 + 4 = 218 bytes, so the unused rest of the list may be missing, but not
  // one byte more.
  ASSERT_TRUE(Receive(ByteView(good).first(218)));
  for (const size_t size : {0, 3, 100, 217}) EXPECT_FALSE(Receive(ByteView(good).first(size))) << size;

  // Each case spoils a single field of bytes that are otherwise accepted. The float patterns are
  // written low byte first: 0x0000C07F is 0x7FC00000, not a number, and 0x0000807F is 0x7F800000,
  // infinity.
  const struct {
    const char* what;
    int at, width, value;
  } cases[] = {{"place", 46, 2, 51},
               {"song", 48, 2, -1},
               {"sparrow", SlotAt(0), 2, 1},
               {"sparrow's action", SlotAt(0) + 2, 2, 3},
               {"goods under the sparrow", SlotAt(0) + 16, 2, 0},
               {"bird in the dish", SlotAt(1), 2, 0},
               {"food", SlotAt(1) + 16, 2, 5},
               {"food's stage", SlotAt(1) + 18, 2, 3},
               {"crow", SlotAt(2), 2, 1},
               {"bird", SlotAt(3), 2, 28},
               {"negative bird", SlotAt(3), 2, -2},
               {"bird's slot", SlotAt(3) + 2, 2, 30},
               {"goods", SlotAt(7) + 16, 2, 35},
               {"goods' slot", SlotAt(7) + 18, 2, 14},
               {"not a number", SlotAt(5) + 8, 4, 0x0000C07F},
               {"infinity", SlotAt(5) + 12, 4, 0x0000807F},
               {"many effects", 210, 4, 101},
               {"negative effects", 210, 4, -1},
               {"effect", 214, 2, 8}};
  for (const auto& [what, at, width, value] : cases) {
    Bytes bytes = good;
    // With spare room, 101 effects, which need 214 + 404 = 618 bytes, are refused for their number
    // and not for a lack of bytes.
    bytes.resize(2000);
    Util::ConnectWrite(value, bytes, at, width);
    EXPECT_FALSE(Receive(bytes)) << what;
  }
}

TEST_F(Scenes, ThePreviewShowsWhatWasSentAndLeavesTheDescriptionAlone) {
  save->Seat(4, 9, 2);
  save->Cafe().bgID = 1;
  save->Cafe().system[KivoCafeSaveData::FoodUseCount] = 0;
  const auto scene = Describe();
  scene->charaList[CafeData::kCrowSlot].Anime = CafeData::kCrowShown;
  scene->charaList[4].PositionChara = {1, 2, 3};
  scene->effectList = {{.ID = 4}};
  const auto received = Receive(Convert::CreateInvitationBytesFromCafeData(*scene));

  const auto photo = Convert::CreatePhotoSettingFromInvitationCafeData(*received);
  // The photo shows the dish with action 4, while the scene it was made from still has 0.
  EXPECT_EQ(received->goodsList[CafeData::kFoodSlot].Action, 0);
  const auto& objects = photo->photoSetting.animetionDataList;
  ASSERT_EQ(objects.size(), 6u);
  EXPECT_EQ(std::pair(NameOf(objects[0]), objects[0].animeAction), std::pair(DataSet::Gohan[0].ImageName, int16_t{4}));
  EXPECT_EQ(std::pair(NameOf(objects[2]), objects[2].animeAction),
            std::pair(std::string("suzume_000_anime"), int16_t{2}));
  EXPECT_EQ(NameOf(objects[3]), "other_000_anime");
  EXPECT_EQ(objects[4].animePosition, Vec3(1, 2, 3));
  // An effect is sent without a position; the place and the effect's ID give it, with depth 0.
  const DataPoint burst = *DataSet::GetEffectPos(DataSet::GetEffectPosIndexFromBgNoAndEffID(1, 4), 0);
  EXPECT_EQ(objects[5].animePosition, Vec3(burst.x, burst.y, 0));
}

TEST_F(Scenes, APhotoFillsTheSlotsInOrderAndSkipsWhatCannotBeDrawn) {
  PhotoData::PhotoSetting setting;
  // A bird with file -1 and an object of the unknown kind 9 are dropped without taking up a slot;
  // the effect goes to its own list.
  setting.animetionDataList = {{AnimationData::kBird, -1}, {AnimationData::kEffect, 5, 0, 190}, {9, 1}};
  // Ten of each are offered for eight slots. The number i is the goods' action and the birds'
  // timer, so slot 7 must show 7 in both, and the last two pairs find no place.
  for (int16_t i = 0; i < 10; ++i) {
    setting.animetionDataList.push_back({AnimationData::kGoods, 2, i});
    setting.animetionDataList.push_back({AnimationData::kBird, 3, 0, i});
  }
  const auto scene = Convert::CreateCafeDataFromPhotoSetting(setting);
  EXPECT_EQ(scene->charaList[0].Xml, "XmlAnim_Kivora_" + PhotoXmlAnimFileListManager::GetXmlName(3));
  EXPECT_EQ(std::pair(scene->goodsList[7].Action, scene->charaList[7].Timer), std::pair(7, 7));
  EXPECT_THAT(scene->effectList, testing::ElementsAre(CafeData::Data{.ID = 5, .Timer = 190}));
}

}  // namespace
}  // namespace Qb::Kivo
