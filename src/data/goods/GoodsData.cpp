/*
 * Builds the records of foods, items and goods with one builder per kind, each taking an ID and
 * returning the record for that index. Foods and items are mostly derived from the ID, while goods
 * take what differs from a hand-kept table. Food and item IDs that are not in use still get a
 * record, of kind kInactive, so that the index stays equal to the ID that saves hold.
 */
#include "data/goods/GoodsData.h"

#include "data/Define.h"

namespace Qb::Kivo {
namespace {

constexpr int kNone = SoundEffectKind::kNone;
constexpr int kReverb = SoundEffectKind::kReverb;
// Keeps the priorities of the three lists apart: foods take 0 to 14, items 50 to 69 and goods 100
// to 134.
constexpr int kFirstItemPriority = 50;
// A step is 300 seconds, so 24 steps are two hours and 96 are eight.
constexpr int kGohanSteps[kLiveGohanCount] = {24, 48, 60, 72, 96};

struct GoodsRow {
  int priority, omakasePlace, omakasePercent;
  int soundEffect = kNone;
  const char* sound = "";
};

// A row's position is its ID, so new goods go at the end and get their place on the screen through
// priority: goods 33 has 109, between goods 8 and 9. The percentages are weights and need not add
// up to 100; those of place 1 come to 660.
constexpr GoodsRow kGoodsRows[kGoodsCount] = {
    {100, 1, 30},                             // 0
    {101, 2, 30},                             // 1
    {102, 3, 30},                             // 2
    {103, 4, 30},                             // 3
    {104, 5, 30},                             // 4
    {105, 1, 30},                             // 5
    {106, 2, 30},                             // 6
    {107, 3, 30},                             // 7
    {108, 4, 30},                             // 8
    {110, 5, 30, kReverb},                    // 9
    {111, 3, 30, kReverb},                    // 10
    {112, 2, 30, kReverb},                    // 11
    {115, 4, 30},                             // 12
    {116, 1, 30, kNone, "gsound_triangle"},   // 13
    {117, 4, 30, kNone, "gsound_woodchime"},  // 14
    {118, 5, 30, kNone, "gsound_windchime"},  // 15
    {119, 2, 50},                             // 16
    {131, 3, 300},                            // 17
    {132, 5, 300},                            // 18
    {133, 2, 300},                            // 19
    {134, 4, 300},                            // 20
    {121, 1, 120},                            // 21
    {120, 3, 120},                            // 22
    {122, 1, 50},                             // 23
    {123, 3, 80},                             // 24
    {124, 5, 80},                             // 25
    {125, 2, 80},                             // 26
    {127, 4, 150},                            // 27
    {113, 1, 100},                            // 28
    {114, 3, 100},                            // 29
    {128, 1, 300},                            // 30
    {129, 3, 300},                            // 31
    {130, 2, 300},                            // 32
    {109, 5, 300},                            // 33
    {126, 2, 300},                            // 34
};

// The live test also guards kGohanSteps, which has no entry from ID 5 on.
GoodsData BuildGohan(int id) {
  const bool live = id < kLiveGohanCount;
  return {
      .ID = id,
      .Priority = id,
      .Type = live ? GoodsKind::kGohan : GoodsKind::kInactive,
      .ImageName = NumberedName("gohan_", id),
      .TextID = id,
      .Syouhi = 1,
      .GohanKouka = live ? kGohanSteps[id] : 0,
  };
}

// IDs 2 to 17 fall through to kInactive.
int ItemKind(int id) {
  if (id == kWhistleItemID || id == kBirdCallItemID) return GoodsKind::kItem;
  if (id == kToRainbowItemID || id == kToFeatherItemID) return GoodsKind::kExchange;
  return GoodsKind::kInactive;
}

GoodsData BuildItem(int id) {
  return {
      .ID = id,
      .Priority = kFirstItemPriority + id,
      .Type = ItemKind(id),
      .ImageName = NumberedName("item_", id),
      .TextID = id,
      .Syouhi = 1,
      .SoundFileName = id == kWhistleItemID ? "se12_kivofue" : "",
  };
}

// Leaves Syouhi at 0, since goods are not used up.
GoodsData BuildGoods(int id) {
  const GoodsRow& row = kGoodsRows[id];
  return {
      .ID = id,
      .Priority = row.priority,
      .Type = GoodsKind::kGoods,
      .ImageName = NumberedName("goods_", id),
      .TextID = id,
      .SoundEffect = row.soundEffect,
      .SoundFileName = row.sound,
      .OmakasePlace = row.omakasePlace,
      .OmakasePercent = row.omakasePercent,
  };
}

}  // namespace

constinit const Table<GoodsData> GoodsDataSet::GoodsDataList{BuiltOnce<NoRows<GoodsData>>};
constinit const Table<GoodsData> GoodsDataSet::GohanDataList{BuiltOnce<RowsByID<kGohanCount, BuildGohan>>};
constinit const Table<GoodsData> GoodsDataSet::ItemDataList{BuiltOnce<RowsByID<kItemCount, BuildItem>>};
constinit const Table<GoodsData> GoodsDataSet::GoodsGoodsDataList{BuiltOnce<RowsByID<kGoodsCount, BuildGoods>>};

}  // namespace Qb::Kivo
