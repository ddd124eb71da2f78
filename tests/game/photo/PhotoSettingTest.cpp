/*
 * Pins the bytes of a photo's setting, which stored albums depend on, and the numbers that stand
 * for animations. GetSetDataBuffer both writes and reads, as its first argument says, and returns
 * the slot's length. Whole numbers are stored high byte first, floats low byte first.
 */
#include <gmock/gmock.h>

#include "framework/save/BytePacking.h"
#include "game/photo/PhotoData.h"
#include "game/photo/PhotoXmlAnimFileListManager.h"

namespace Qb::Kivo {
namespace {

using Setting = PhotoData::PhotoSetting;

Setting TwoObjects() {
  return {1.5f, -2, 5.12f, 1, 31, 0x0102030405, {{0, 7, 2, 3, {1, 2, 0.25f}}, {1, -1, 0, 9, {-4, 5, 6}}}};
}

TEST(PhotoSetting, KeepsItsSlotLayout) {
  Bytes slot(3022);
  EXPECT_EQ(TwoObjects().GetSetDataBuffer(true, slot, 0), 3022);
  EXPECT_THAT(std::span(slot).first(6), testing::ElementsAre(0, 4, 0, 0, 0xC0, 0x3F));
  EXPECT_THAT(std::span(slot).subspan(18, 12), testing::ElementsAre(0, 0, 0, 31, 0, 0, 0, 2, 0, 0, 0, 7));
  EXPECT_THAT(std::span(slot).subspan(66, 9), testing::ElementsAre(0, 0, 0, 1, 2, 3, 4, 5, 0));
  PhotoData read;
  read.photoSetting.GetSetDataBuffer(false, slot, 0);
  EXPECT_TRUE(read.PhotoSettingEquals(TwoObjects()));

  // The older layout is the same without depths.
  slot[1] = 3;
  // The later depth goes first; cutting at 42 would move the other from 62 to 58.
  for (const int depthAt : {62, 42}) slot.erase(slot.begin() + depthAt, slot.begin() + depthAt + 4);
  EXPECT_EQ(read.photoSetting.GetSetDataBuffer(false, slot, 0), 2422);
  Setting flat = TwoObjects();
  EXPECT_FALSE(read.PhotoSettingEquals(flat));
  // An older slot has no depths, so reading fills these in.
  flat.animetionDataList[0].animePosition.z = 0.2f;
  flat.animetionDataList[1].animePosition.z = 0.5f;
  EXPECT_TRUE(read.PhotoSettingEquals(flat));
}

TEST(PhotoSetting, RefusesAShortSlotAndTooManyObjects) {
  Bytes bytes(2 * 3022);
  Setting full;
  // 149 objects are the most that fit: 26 + 149 * 20 + 8 = 3014 of 3022 bytes, while 150 would
  // need 3034.
  full.animetionDataList.resize(149);
  full.GetSetDataBuffer(true, bytes, 0);
  EXPECT_THROW(Setting().GetSetDataBuffer(false, std::span(bytes).first(3021), 0), Util::PackingError);
  bytes[25] = 150;
  EXPECT_THROW(Setting().GetSetDataBuffer(false, bytes, 0), Util::PackingError);
}

TEST(PhotoSetting, AnimationNumbersNeverMove) {
  using List = PhotoXmlAnimFileListManager;
  EXPECT_EQ(List::GetXmlNo("kivo_027_donut"), 551);
  EXPECT_EQ(List::GetXmlName(List::GetXmlNo("suzume_000_anime")), "suzume_000_anime");
  EXPECT_EQ(List::GetXmlNo("nothing"), -1);
  EXPECT_EQ(List::GetXmlName(-1), "");
}

}  // namespace
}  // namespace Qb::Kivo
