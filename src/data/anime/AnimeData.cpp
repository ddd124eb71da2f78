/*
 * Expands compact rules into two tables, one giving every bird its thirty slots and one giving
 * each goods its few. SlotPatterns supplies one rule a slot; BuildBirds applies them all to each
 * bird and switches to a rule's alternative when the bird is in its set. BuildGoods spreads a
 * shared list of actions over the goods of a group. The position of a rule or an action is its
 * slot number, so inserting one in the middle would renumber the poses after it.
 */
#include "data/anime/AnimeData.h"

#include <set>

#include "data/Define.h"
#include "data/birds/CharaData.h"
#include "data/goods/GoodsData.h"

namespace Qb::Kivo {
namespace {

// What a slot holds for most birds, and what it holds instead for a few.
struct SlotPattern {
  const char* pose;
  int action;
  // Left empty, it matches no bird and otherPose is never read. A rule that names birds must also
  // give otherPose, since BuildBirds appends it to a string and a null pointer cannot be appended.
  std::set<int> otherBirds{};
  const char* otherPose = nullptr;
  int otherAction = 0;
};

// Both "_ushiro" and "_usiro" are parts of asset names.
std::array<SlotPattern, CharaAnimeData::kSlotCount> SlotPatterns() {
  const std::set twoStances{2, 3, 6, 8, 9, 10, 11, 12, 13, 27};
  const std::set twoPlayingSets{1, 5, 27};
  const std::set noWeathercock{7, 18, 20, 21, 22, 25};
  const std::set fitsInDonut{1, 4, 5, 14, 19, 23, 26, 27};
  const std::set noCape{7, 8, 9, 11};
  // An extra row would not compile, but a missing one would leave a null pose in the last slot.
  // Bird 5 in slot 12 gets "_ensou" at action 4, where bird 0 gets action 1. Bird 7 in slot 24
  // falls back to "_ensou" at action 0, the same as its slot 0.
  return {{
      {"_ensou", 0},                                              // 0
      {"_ensou", 1},                                              // 1
      {"_ensou", 2},                                              // 2
      {"_suwaru", 0},                                             // 3
      {"_tati", 0},                                               // 4
      {"_suwaru_ushiro", 0},                                      // 5
      {"_tati_ushiro", 0},                                        // 6
      {"_tati", 0, twoStances, "_tati", 1},                       // 7
      {"_suwaru", 0, {2, 8, 9, 11, 13}, "_suwaru", 1},            // 8
      {"_tati_ushiro", 0, twoStances, "_tati_ushiro", 1},         // 9
      {"_suwaru_ushiro", 0, {2, 8, 9, 11}, "_suwaru_ushiro", 1},  // 10
      {"_ensou", 0, twoPlayingSets, "_ensou", 3},                 // 11
      {"_ensou", 1, twoPlayingSets, "_ensou", 4},                 // 12
      {"_ensou", 2, twoPlayingSets, "_ensou", 5},                 // 13
      {"_kime", 0},                                               // 14
      {"_mouhu_pi", 0},                                           // 15
      {"_mouhu_pi_usiro", 0},                                     // 16
      {"_mouhu_ao", 0},                                           // 17
      {"_mouhu_ao_usiro", 0},                                     // 18
      {"_mouhu_ki", 0},                                           // 19
      {"_mouhu_ki_usiro", 0},                                     // 20
      {"_mouhu_ex", 0},                                           // 21
      {"_mouhu_ex_usiro", 0},                                     // 22
      {"_party", 0},                                              // 23
      {"_kazami", 1, noWeathercock, "_ensou", 0},                 // 24
      {"_kazami", 0, noWeathercock, "_ensou", 0},                 // 25
      {"_ensou", 0, fitsInDonut, "_donut", 0},                    // 26
      {"_ensou", 0, fitsInDonut, "_osamaru_ushiro", 0},           // 27
      {"_cape", 0, noCape, "_ensou", 0},                          // 28
      {"_cape_usiro", 0, noCape, "_ensou", 0},                    // 29
  }};
}

std::vector<CharaAnimeData> BuildBirds() {
  const auto patterns = SlotPatterns();
  std::vector<CharaAnimeData> birds(kCharaCount);
  for (int bird = 0; bird < kCharaCount; ++bird) {
    const std::string name = NumberedName("kivo_", bird);
    for (int slot = 0; slot < CharaAnimeData::kSlotCount; ++slot) {
      const SlotPattern& pattern = patterns[slot];
      birds[bird].AnimeArray[slot] = pattern.otherBirds.contains(bird)
                                         ? AnimeData{name + pattern.otherPose, pattern.otherAction}
                                         : AnimeData{name + pattern.pose, pattern.action};
    }
  }
  return birds;
}

std::vector<GoodsAnimeData> BuildGoods() {
  const struct {
    std::vector<int> goods;
    // The index is the goods' slot: goods 21 starts at action 6 in slot 1 and at action 2 in slot
    // 2.
    std::vector<int> actionBySlot;
  } groups[] = {
      {{0, 1, 2, 3, 4, 6, 8, 9, 10, 28, 29, 30, 31}, {0, 0}},
      {{5}, {0, 0, 2, 4, 6}},
      {{7, 11, 13, 14, 15, 16, 17, 18, 19, 20, 27}, {0, 2}},
      {{12, 32}, {0, 2, 4}},
      {{21, 22}, {0, 6, 2, 4}},
      {{23, 24, 25, 26, 33, 34}, {0, 4, 2}},
  };
  std::vector<GoodsAnimeData> records(kGoodsCount);
  for (const auto& group : groups) {
    for (const int goods : group.goods) {
      for (std::size_t slot = 0; slot < group.actionBySlot.size(); ++slot) {
        // Slots beyond the group's list keep the empty default. A goods listed in two groups would
        // take the later group's actions, plus any extra slots of the earlier one.
        records[goods].AnimeArray[slot] = {NumberedName("goods_", goods), group.actionBySlot[slot]};
      }
    }
  }
  return records;
}

}  // namespace

// The initializer has to be a constant, so the builder, which allocates, is passed as a template
// argument and not called here.
constinit const Table<CharaAnimeData> CharaAnimeDataSet::CharaAnimeDataList{BuiltOnce<BuildBirds>};
constinit const Table<GoodsAnimeData> GoodsAnimeDataSet::GoodsAnimeDataList{BuiltOnce<BuildGoods>};

}  // namespace Qb::Kivo
