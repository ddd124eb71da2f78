/*
 * Packs the café's record, repairs it, and applies the rules for elapsed time, food and waiting
 * gifts. The café's record nests those of the birds and gifts, each with its own field order. The
 * repair belongs between reading a file and using its numbers as table indexes. Adding and
 * receiving gifts together keep the waiting ones at the front of their list, and receiving one
 * pays its points outside this class, into the data manager's shared block.
 */
#include "game/save/KivoCafeSaveData.h"

#include <algorithm>

#include "data/DataSet.h"
#include "framework/save/RecordPacker.h"
#include "framework/system/QbLib_System.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {
namespace {

constexpr int kWordSize = 4;
constexpr float kFullDishPercent = 60;
constexpr float kLastCrumbPercent = 1;

bool IsSeat(int slot) { return slot >= kFirstSeat && slot < kFirstSeat + kSeatCount; }

void RepairBird(int bird, KivoCafeSaveData::KivoState& state) {
  // Ending the stay makes IsPresent false, so the bad seat or goods number no longer counts as in
  // use.
  if (!IsSeat(state.playPos) || !DataSet::FindAnimeSet(bird, state.playItemNumber)) state.taizaiTimeNokori = 0;
  if (!DataSet::FindLiveGohan(state.playFood)) state.playFood = KivoCafeSaveData::kNone;
  // GetKivoUseItemBest returns indexes of this array as goods IDs, so counts past the last real ID
  // must not survive.
  std::fill(state.useItemCount.begin() + kGoodsCount, state.useItemCount.end(), 0);
}

// The points are the player's whoever left them, so the gift stays.
void RepairGift(KivoCafeSaveData::Orei& gift) {
  if (!DataSet::Chara.Contains(gift.guestID)) gift.guestID = 0;
  if (!DataSet::Goods.Contains(gift.useItem)) gift.useItem = 0;
}

}  // namespace

int KivoCafeSaveData::KivoState::GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  RecordPacker record(save_fl, buffer, pos, getsize_fl);
  // This order is the format and differs from the declaration: lastComeTime goes before stayTime
  // here.
  record.Fields(enable, taizaiTimeMax, taizaiTimeNokori, playFood, cooldown, playPos, playItemNumber, playAnimeIndex,
                kitaCount, useItemCount, techoEntryed, techoCollection, lastComeTime, stayTime);
  // Inside KivoState this is the bird's own NO_DATA_SPACE, 7 words or 28 bytes, not the café's 19.
  record.Skip(NO_DATA_SPACE * kWordSize);
  // Only after a read, since writing or measuring must not change the live bird. A page saved as 3
  // comes back as 7.
  if (record.IsReading()) MarkOpenedPageRead();
  return record.Size();
}

int KivoCafeSaveData::Orei::GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  RecordPacker record(save_fl, buffer, pos, getsize_fl);
  record.Fields(enable, useItem, guestID, guestGiftKind, guestGiftID, guestGiftNum);
  return record.Size();
}

void KivoCafeSaveData::InitData() {
  enable = 0;
  needSave = false;
  lastGetTime = 0;
  bgID = 0;
  selectMusic = 0;
  setItem.fill(kNone);
  saveSetItem.fill(setItem);
  // The constructor gets here too, and looks up the food table; a food that isn't found leaves a
  // count of 0.
  SetNewFood(kStapleGohanID);
  isPlaying = false;
}

int KivoCafeSaveData::GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  RecordPacker record(save_fl, buffer, pos, getsize_fl);
  record.Fields(enable, lastGetTime, bgID, selectMusic, setItem, system, kivoStateData, oreiDataList, isPlaying,
                saveSetItem);
  record.Skip(NO_DATA_SPACE * kWordSize);
  return record.Size();
}

void KivoCafeSaveData::SetKivoCafeSaveData(const KivoCafeSaveData& src) {
  // needSave is no saved field, so the copy must not bring over the source's.
  const bool ownNeedSave = needSave;
  *this = src;
  needSave = ownNeedSave;
  for (KivoState& state : kivoStateData) state.MarkOpenedPageRead();
}

void KivoCafeSaveData::RepairUnknownNumbers() {
  if (const PlaceData* place = DataSet::Place.Find(bgID); !place || place->Type != PlaceKind::kSquare) bgID = 0;
  if (!DataSet::Music.Contains(selectMusic)) selectMusic = 0;
  if (!DataSet::FindLiveGohan(GetFoodID())) SetNewFood(kNone);
  // The slot holds the bird's number plus 1, with 0 for none, so kCharaCount itself is still
  // valid.
  if (system[GetCollectionKivoID] < 0 || system[GetCollectionKivoID] > kCharaCount) SetCollectionKivoIDIndex(kNone);
  for (int slot = 0; slot < kSetItemSize; ++slot) {
    if (!IsSeat(slot) || !DataSet::Goods.Contains(setItem[slot])) setItem[slot] = kNone;
  }
  for (int bird = 0; bird < kivoStateDataSize; ++bird) RepairBird(bird, kivoStateData[bird]);
  std::ranges::for_each(oreiDataList, RepairGift);
}

void KivoCafeSaveData::SetLastGetTime(int _amariTime, int64_t _setLastGetTime) {
  lastGetTime = _setLastGetTime < 0 ? QbLib_System::currentTimeMillisProtectSupport() : _setLastGetTime;
  // Leftover seconds move the time back and are simulated later: 120 s before 1,000,000 ms gives
  // 880,000.
  AddTimeSecond(_amariTime);
}

void KivoCafeSaveData::AddTimeSecond(int _addsecond) { lastGetTime -= _addsecond * kMillisPerSecond; }

void KivoCafeSaveData::AddTimeMin(int _addmin) { lastGetTime -= _addmin * kMillisPerMinute; }

void KivoCafeSaveData::SetNewFood(int _foodID) {
  // The ID has to be set first, because ResetFoodCount looks up the full amount through it.
  system[FoodID] = _foodID;
  ResetFoodCount();
}

int KivoCafeSaveData::GetFoodKouka(int _setFoodID) const {
  // kNone lies above kCurrentFood, so it is looked up as itself and doesn't mean the food that is
  // out.
  const GoodsData* food = DataSet::Gohan.Find(_setFoodID <= kCurrentFood ? GetFoodID() : _setFoodID);
  return food ? food->GohanKouka : 0;
}

// Stops at 0: 5 becomes 4, while 1, 0 and negative counts become 0.
void KivoCafeSaveData::NowFoodUseCountDown() { system[FoodUseCount] = std::max(GetFoodUseCount(), 1) - 1; }

float KivoCafeSaveData::GetFoodPercent() const {
  const int full = GetFoodKouka();
  return full > 0 ? static_cast<float>(GetFoodUseCount()) * 100.f / static_cast<float>(full) : 0.f;
}

// With 200 steps in a full dish, 120 left is 60% and looks full, 119 looks part eaten, and 1 left
// is 0.5% and already looks empty.
KivoCafeSaveData::FoodStage KivoCafeSaveData::GetFoodAction() const {
  const float percent = GetFoodPercent();
  if (percent >= kFullDishPercent) return FoodFull;
  return percent >= kLastCrumbPercent ? FoodPartEaten : FoodEmpty;
}

int KivoCafeSaveData::OreiDataGetEnableCount() const {
  return static_cast<int>(std::ranges::count(oreiDataList, 1, &Orei::enable));
}

int KivoCafeSaveData::OreiDataGetEmptyIndex() const {
  for (int i = 0; i < oreiDataSize; ++i) {
    if (!OreiDataIsEnable(i)) return i;
  }
  return kNone;
}

void KivoCafeSaveData::OreiDataAdd(Orei gift) {
  // Receiving gift 0 moves the others forward and frees the last place, so the index is asked for
  // again below.
  if (OreiDataGetEmptyIndex() == kNone) OreiDataUketori(0);
  gift.enable = 1;
  oreiDataList[OreiDataGetEmptyIndex()] = gift;
}

void KivoCafeSaveData::OreiDataUketori(int i) {
  if (!OreiDataIsEnable(i)) return;  // a received gift keeps its amount, and must not pay twice
  Orei& gift = oreiDataList[i];
  if (gift.guestGiftKind == Orei::kKindPoints) {
    KivoDataManager::Instance()->kivoOtherSave.PointAdd(gift.guestGiftID, gift.guestGiftNum);
  }
  // Must come before the rotation, after which `gift` refers to the next gift in line. The
  // received one goes to the end, and the rest keep their order.
  gift.enable = 0;
  std::rotate(oreiDataList.begin() + i, oreiDataList.begin() + i + 1, oreiDataList.end());
}

void KivoCafeSaveData::OreiDataUketoriAll() {
  // Each receipt pulls the next gift into place `i`, so the inner loop stays there until no
  // waiting gift follows directly. Going on through the list also reaches gifts behind a gap.
  for (int i = 0; i < oreiDataSize; ++i) {
    while (OreiDataIsEnable(i)) OreiDataUketori(i);
  }
}

std::array<int, 3> KivoCafeSaveData::GetKivoUseItemBest(int bird) const {
  const auto& counts = kivoStateData.at(bird).useItemCount;
  std::array<int, 3> best{kNone, kNone, kNone};
  for (int goods = 0; goods < std::ssize(counts); ++goods) {
    if (counts[goods] <= 0) continue;
    // Finds the first place whose count isn't higher, testing kNone first so that -1 never indexes
    // `counts`. With goods 2, 4 and 6 used 5, 7 and 5 times, the list grows from 2 to 4, 2 and
    // then to 4, 6, 2.
    const auto place = std::ranges::find_if(best, [&](int id) { return id == kNone || counts[id] <= counts[goods]; });
    if (place == best.end()) continue;
    std::shift_right(place, best.end(), 1);
    *place = goods;
  }
  return best;
}

}  // namespace Qb::Kivo
