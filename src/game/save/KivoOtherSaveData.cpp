/*
 * Manages the player's balances, stock, flags, names and login days, and packs them into two
 * separate blocks. Adding points or stock goes through one clamping helper, and stock that is
 * added also sets its obtained bit. The methods that take a goods kind only choose between those
 * for food, items and goods. Single values share the `system` array, so the slot numbers belong to
 * the file format. The changes stay in memory until the caller saves.
 */
#include "game/save/KivoOtherSaveData.h"

#include <algorithm>
#include <limits>

#include "data/DataSet.h"
#include "framework/save/RecordPacker.h"
#include "framework/system/QbLib_System.h"
#include "framework/util/Bits.h"
#include "framework/util/Text.h"
#include "game/photo/DefineString.h"

namespace Qb::Kivo {
namespace {

constexpr int64_t kDayStartMillis = 4 * kMillisPerHour;
// 20 tags less the 5 open from the start leaves 15.
constexpr int kTagAddMax = KivoOtherSaveData::tagDataSize - KivoOtherSaveData::tagDataUseSize;
constexpr int kRainbowAlias = 2;  // GetPoint takes this point type for rainbow feathers too

// Adds in 64 bits, so the sum can't overflow before it is clamped, and `max` has to fit in Count.
// What goes over is lost: 999,990 points plus 20 give 999,999, and 5 minus 8 gives 0.
template <class Count>
void AddWithin(Count& count, int n, int max) {
  count = static_cast<Count>(std::clamp<int64_t>(int64_t{count} + n, 0, max));
}

template <class Lists>
auto& ListOf(Lists& lists, eGetFlagList type) {
  // MAX is no list of its own; `at` throws for it.
  return lists.at(static_cast<size_t>(type));
}

bool IsItemKind(int kind) { return kind == GoodsKind::kItem || kind == GoodsKind::kExchange; }

int PackNameSlot(RecordPacker record, int16_t& number, std::string& name, int nameSize) {
  record.Field(number);
  record.StringSlot(name, nameSize);
  return record.Size();
}

}  // namespace

int KivoOtherSaveData::Tag::GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  return PackNameSlot({save_fl, buffer, pos, getsize_fl}, color, UName, UNAME_STRING_SIZE);
}

int KivoOtherSaveData::Guest::GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  return PackNameSlot({save_fl, buffer, pos, getsize_fl}, bestShot, UName, UNAME_STRING_SIZE);
}

int KivoOtherSaveData::GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  RecordPacker record(save_fl, buffer, pos, getsize_fl);
  // The arrays follow each other without reserve, so a change in the size of one moves all that
  // come after it.
  record.Fields(system, gohanHave, itemHave, goodsHave, tagData, guestData, newFlagList, getFlagList);
  return record.Size();
}

int KivoOtherSaveData::GetSetDataBuffer_ver001(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  RecordPacker record(save_fl, buffer, pos, getsize_fl);
  record.Field(albumPageNum);
  return record.Size();
}

int KivoOtherSaveData::GetSetDataSize() {
  return GetSetDataBuffer(false, {}, 0, true) + GetSetDataBuffer_ver001(false, {}, 0, true);
}

void KivoOtherSaveData::RepairUnknownNumbers() {
  if (!DataSet::Place.Contains(GetLastEnsouBG())) SetLastEnsouBG(kFirstEnsouBG);
  // Keeps GetTagOpenCount between 5 and 20, within tagData.
  system[TagAddCount] = std::clamp(system[TagAddCount], 0, kTagAddMax);
  for (const int slot : {PointNormal, PointSpecial}) system[slot] = std::clamp(system[slot], 0, kPointMax);
}

// Types other than the two are ignored. PointSub comes through here with a negative number, so
// paying more than the balance leaves 0 and reports nothing; the caller has to check the balance
// first.
void KivoOtherSaveData::PointAdd(int _pointType, int _addNum) {
  if (_pointType == PointType::kFeather) AddWithin(system[PointNormal], _addNum, kPointMax);
  if (_pointType == PointType::kRainbow) AddWithin(system[PointSpecial], _addNum, kPointMax);
}

int KivoOtherSaveData::GetPoint(int _pointType) const {
  if (_pointType == PointType::kFeather) return system[PointNormal];
  // The alias is for reading only; PointAdd and SetPoint don't take it.
  return _pointType == PointType::kRainbow || _pointType == kRainbowAlias ? system[PointSpecial] : 0;
}

void KivoOtherSaveData::SetPoint(int _pointType, int _point) {
  if (_pointType == PointType::kFeather) system[PointNormal] = _point;
  if (_pointType == PointType::kRainbow) system[PointSpecial] = _point;
}

void KivoOtherSaveData::AddGohan(int i, int n) {
  AddWithin(gohanHave.at(i), n, kHaveMax);
  // Set even when the count was already full. Taking stock away doesn't clear it, so the flag
  // tells what was ever obtained.
  if (n > 0) GetFlagOn(eGetFlagList::Gohan, i);
}

void KivoOtherSaveData::AddItem(int i, int n) {
  AddWithin(itemHave.at(i), n, kHaveMax);
  if (n > 0) GetFlagOn(eGetFlagList::Item, i);
}

void KivoOtherSaveData::AddGoods(int i, int n) {
  // Goods are owned or not: adding 3 to 0 still gives 1.
  AddWithin(goodsHave.at(i), n, 1);
  if (n > 0) GetFlagOn(eGetFlagList::Goods, i);
}

void KivoOtherSaveData::AddGohanItemGoods(int kind, int i, int n) {
  if (kind == GoodsKind::kGohan) AddGohan(i, n);
  if (IsItemKind(kind)) AddItem(i, n);
  if (kind == GoodsKind::kGoods) AddGoods(i, n);
}

int KivoOtherSaveData::GetGohanItemGoodsHave(int kind, int i) const {
  if (kind == GoodsKind::kGohan) return GetGohanHave(i);
  if (IsItemKind(kind)) return GetItemHave(i);
  return kind == GoodsKind::kGoods ? GetGoodsHave(i) : 0;
}

bool KivoOtherSaveData::IsGohanItemGoodsGetFlagEnable(int kind, int i) const {
  if (kind == GoodsKind::kGohan) return IsGohanGetFlagEnable(i);
  if (IsItemKind(kind)) return IsItemGetFlagEnable(i);
  return kind == GoodsKind::kGoods && IsGoodsGetFlagEnable(i);
}

bool KivoOtherSaveData::IsGohanItemGoodsMax(int kind, int i, int n) const {
  if (kind == GoodsKind::kGohan) return IsGohanMax(i, n);
  if (kind == GoodsKind::kItem) return IsItemMax(i, n);
  if (kind == GoodsKind::kGoods) return IsGoodsMax(i, n);
  // From here on only an exchange is left, and `n` plays no part.
  if (kind != GoodsKind::kExchange) return false;
  for (const ShopData& row : DataSet::Shop) {
    if (row.Type != GoodsKind::kExchange || row.GoodsID != i) continue;
    // NijiFlag names the currency given, so the other balance is checked: a row with kRainbow is
    // at its maximum when feathers stand at 999,999. The first matching row decides.
    return GetPoint(row.NijiFlag == PointType::kRainbow ? PointType::kFeather : PointType::kRainbow) == kPointMax;
  }
  return false;
}

void KivoOtherSaveData::GetFlagOn(eGetFlagList type, int i) { Util::BitOn(ListOf(getFlagList, type), i); }

void KivoOtherSaveData::GetFlagOff(eGetFlagList type, int i) { Util::BitOff(ListOf(getFlagList, type), i); }

bool KivoOtherSaveData::GetFlagEnableCheck(eGetFlagList type, int i) const {
  return Util::BitCheck(ListOf(getFlagList, type), i);
}

// The bit is stored the other way round from getFlagList: clearing it makes the entry new, so a
// zeroed list starts with everything new.
void KivoOtherSaveData::NewFlagOn(eNewFlagList type, int i) { Util::BitOff(ListOf(newFlagList, type), i); }

void KivoOtherSaveData::NewFlagOff(eNewFlagList type, int i) { Util::BitOn(ListOf(newFlagList, type), i); }

bool KivoOtherSaveData::NewFlagEnableCheck(eNewFlagList type, int i) const {
  return !Util::BitCheck(ListOf(newFlagList, type), i);
}

// Works on the food lists: food `kaoNo` becomes not obtained and new again, while its count in
// gohanHave stays.
void KivoOtherSaveData::ResetKaoData(int kaoNo) {
  GetFlagOff(eGetFlagList::Gohan, kaoNo);
  NewFlagOn(eNewFlagList::Gohan, kaoNo);
}

// The tips share one 32-bit slot. This form of BitOn returns the changed value, so it has to be
// assigned back.
void KivoOtherSaveData::AdviceFlagOn(int i) { system[AdviceOpenFlag] = Util::BitOn(system[AdviceOpenFlag], i); }

void KivoOtherSaveData::AdviceFlagOff(int i) { system[AdviceOpenFlag] = Util::BitOff(system[AdviceOpenFlag], i); }

bool KivoOtherSaveData::AdviceFlagEnableCheck(int i) const { return Util::BitCheck(system[AdviceOpenFlag], i); }

void KivoOtherSaveData::InitTagData() {
  for (Tag& tag : tagData) tag.UName.clear();
  // Only the five open tags get a colour, 0 to 4; the others keep theirs, though all names are
  // cleared.
  for (int16_t i = 0; i < tagDataUseSize; ++i) tagData[i].color = i;
}

void KivoOtherSaveData::AddTagAddCount() { AddWithin(system[TagAddCount], 1, kTagAddMax); }

void KivoOtherSaveData::SetTagUName(int i, std::string_view name) {
  // Leaves 118 of the 120 bytes for text after the 2-byte count. Cutting here keeps the name in
  // memory the same as the one a reload gives.
  tagData.at(i).UName = Util::CutToBytes(name, Tag::UNAME_STRING_SIZE - sizeof(uint16_t));
}

void KivoOtherSaveData::SetGuestUName(int bird, std::string_view name) {
  guestData.at(bird).UName = Util::CutToBytes(name, Guest::UNAME_STRING_SIZE - sizeof(uint16_t));
}

std::string KivoOtherSaveData::GetTagUName(int i) const {
  const std::string& name = tagData.at(i).UName;
  // The default is never stored, so a tag without a name follows a change of language.
  return Util::IsNullOrWhiteSpace(name) ? DefineString::GetTagName() : name;
}

std::string KivoOtherSaveData::GetGuestUName(int bird) const {
  const Guest* guest = FindAt(guestData, bird);
  // The null test must come first. A bird outside the list gets the table's name, whereas
  // SetGuestUName throws for it.
  return !guest || Util::IsNullOrWhiteSpace(guest->UName) ? DataSet::GetCharaName(bird) : guest->UName;
}

int KivoOtherSaveData::GetCurrentDate() {
  const int64_t local = QbLib_System::currentTimeMillisLocalMachineToLocalTime();
  // Taking off four hours lets a plain calendar date turn at 04:00: 03:59 on 1 March still belongs
  // to the last day of February.
  const CalendarFields date = DateTime::FromUnixMillis(local - kDayStartMillis).Fields();
  // Year first, then month and day, so that later days are larger numbers; IsNotLogined relies on
  // this when it compares with <.
  return date.year * 10'000 + date.month * 100 + date.day;
}

void KivoOtherSaveData::SetLoginDay(int day) {
  system[LoginBonusDay] = day;
  // From here IsNotLogined is false until the day turns.
  system[LastLoginDay] = GetCurrentDate();
}

int KivoOtherSaveData::GetLoginBonusRotSeed() {
  using Limits = std::numeric_limits<int>;
  // 0 stands for not drawn yet, so setting the seed to 0 brings a new draw at the next call. The
  // first call changes the record, which then needs saving if the seed is to last.
  if (system[LoginBonusRotSeed] == 0) SetLoginBonusRotSeed(Random::Global().Range(Limits::min(), Limits::max()));
  return system[LoginBonusRotSeed];
}

}  // namespace Qb::Kivo
