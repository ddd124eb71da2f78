// The player's state apart from the café itself: points, the login bonus, what
// is owned, photo tags, the birds' nicknames and the tips already shown.
// Whoever changes it saves the shared file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo {

// The two currencies, as gifts and shop rows number them.
struct PointType {
  static constexpr int kFeather = 0;
  static constexpr int kRainbow = 1;
};

// The lists of what has been obtained, and of what is new.
enum class eGetFlagList { Gohan = 0, Item = 1, Goods = 2, Music = 3, Place = 4, dummy5 = 5, dummy6 = 6, MAX = 7 };
using eNewFlagList = eGetFlagList;

class KivoOtherSaveData {
 public:
  static constexpr int gohanHaveSize = 30;
  static constexpr int itemHaveSize = 30;
  static constexpr int goodsHaveSize = 200;
  static constexpr int tagDataUseSize = 5;  // open from the start
  static constexpr int tagDataSize = 20;
  static constexpr int guestDataSize = 100;
  static constexpr int newFlagSize = 32;
  static constexpr int getFlagSize = 32;
  static constexpr int kAlbumCount = 150;
  static constexpr int kPointMax = 999'999;
  static constexpr int kHaveMax = 99;       // of one food or item
  static constexpr int kFirstEnsouBG = 31;  // the concert stage of a new game

  // The slots of `system`.
  enum SystemList {
    PointNormal = 0,
    PointSpecial = 1,
    LastSelectHati = 2,
    TagAddCount = 3,
    LastEnsouBG = 4,
    ShareMessageCheckBox = 5,
    AdviceOpenFlag = 6,
    LastLoginDay = 7,  // yyyymmdd
    LoginBonusDay = 8,
    LoginBonusRotSeed = 9,
    LENGTH = 100,
  };

  // A name's slot includes its 2-byte count; a longer name is cut when it is saved.
  struct Tag {
    static constexpr int UNAME_STRING_SIZE = 120;

    int16_t color = 0;
    std::string UName;

    int GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
    bool operator==(const Tag&) const = default;
  };

  struct Guest {
    static constexpr int UNAME_STRING_SIZE = 120;

    int16_t bestShot = 0;
    std::string UName;

    int GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
    bool operator==(const Guest&) const = default;
  };

  static constexpr size_t kFlagListCount = static_cast<size_t>(eGetFlagList::MAX);

  std::array<int32_t, LENGTH> system{};
  std::array<int16_t, gohanHaveSize> gohanHave{};
  std::array<int16_t, itemHaveSize> itemHave{};
  std::array<int8_t, goodsHaveSize> goodsHave{};
  std::array<Tag, tagDataSize> tagData{};
  std::array<Guest, guestDataSize> guestData{};
  std::array<uint8_t, kAlbumCount> albumPageNum{};                             // pages bought, by album
  std::array<std::array<int32_t, newFlagSize>, kFlagListCount> newFlagList{};  // a clear bit means new
  std::array<std::array<int32_t, getFlagSize>, kFlagListCount> getFlagList{};

  bool operator==(const KivoOtherSaveData&) const = default;

  // The main part, and the album pages, which lie apart from it in the file.
  int GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
  int GetSetDataBuffer_ver001(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
  // Of both together.
  int GetSetDataSize();
  // Replaces the numbers that no table knows, so that a block read from a file can index the tables.
  void RepairUnknownNumbers();

  // --- Points, kept within 0 and kPointMax

  void PointAdd(int _pointType, int _addNum);
  void PointSub(int _pointType, int _subNum) { PointAdd(_pointType, -_subNum); }
  int GetPoint(int _pointType) const;
  void SetPoint(int _pointType, int _point);

  // --- Food, items and goods. Adding any also marks it as obtained.

  void AddGohan(int i, int n);
  void AddItem(int i, int n);
  void AddGoods(int i, int n);
  int GetGohanHave(int i) const { return gohanHave.at(i); }
  int GetItemHave(int i) const { return itemHave.at(i); }
  int GetGoodsHave(int i) const { return goodsHave.at(i); }
  bool IsGohanGetFlagEnable(int i) const { return GetFlagEnableCheck(eGetFlagList::Gohan, i); }
  bool IsItemGetFlagEnable(int i) const { return GetFlagEnableCheck(eGetFlagList::Item, i); }
  bool IsGoodsGetFlagEnable(int i) const { return GetFlagEnableCheck(eGetFlagList::Goods, i); }
  // Whether `n` more would reach the most that can be owned.
  bool IsGohanMax(int i, int n) const { return GetGohanHave(i) + n >= kHaveMax; }
  bool IsItemMax(int i, int n) const { return GetItemHave(i) + n >= kHaveMax; }
  bool IsGoodsMax(int i, int n) const { return GetGoodsHave(i) + n > 0; }

  // The same by GoodsKind. An exchange counts as an item, but is at its maximum when the balance it pays into is.
  void AddGohanItemGoods(int kind, int i, int n);
  int GetGohanItemGoodsHave(int kind, int i) const;
  bool IsGohanItemGoodsGetFlagEnable(int kind, int i) const;
  bool IsGohanItemGoodsMax(int kind, int i, int n) const;

  // --- Flags

  void GetFlagOn(eGetFlagList type, int i);
  void GetFlagOff(eGetFlagList type, int i);
  bool GetFlagEnableCheck(eGetFlagList type, int i) const;
  void NewFlagOn(eNewFlagList type, int i);
  void NewFlagOff(eNewFlagList type, int i);
  bool NewFlagEnableCheck(eNewFlagList type, int i) const;
  void ResetKaoData(int kaoNo);
  // Tips 0 to 31.
  void AdviceFlagOn(int i);
  void AdviceFlagOff(int i);
  bool AdviceFlagEnableCheck(int i) const;

  // --- Tags and names. A blank name reads as the default one in the current language; a long one is cut to its slot.

  void InitTagData();
  int GetTagOpenCount() const { return tagDataUseSize + system[TagAddCount]; }
  int GetTagMaxAddCount() const { return tagDataSize - GetTagOpenCount(); }
  void AddTagAddCount();
  std::string GetTagUName(int i) const;
  void SetTagUName(int i, std::string_view name);
  std::string GetGuestUName(int bird) const;
  void SetGuestUName(int bird, std::string_view name);

  // --- Single slots

  int GetShareMessageCheckBox() const { return system[ShareMessageCheckBox]; }
  void SetShareMessageCheckBox(int value) { system[ShareMessageCheckBox] = value; }
  int GetLastSelectHatiIndex() const { return system[LastSelectHati]; }
  void SetLastSelectHatiIndex(int index) { system[LastSelectHati] = index; }
  int GetLastEnsouBG() const { return system[LastEnsouBG]; }
  void SetLastEnsouBG(int place) { system[LastEnsouBG] = place; }

  // --- The login bonus

  // Today as yyyymmdd by the device's clock, the day turning at 04:00 local time.
  static int GetCurrentDate();
  bool IsNotLogined() const { return system[LastLoginDay] < GetCurrentDate(); }
  int GetLoginDay() const { return system[LoginBonusDay]; }
  // Also notes that today's bonus has been given.
  void SetLoginDay(int day);
  // Drawn when first asked for.
  int GetLoginBonusRotSeed();
  void SetLoginBonusRotSeed(int seed) { system[LoginBonusRotSeed] = seed; }
};

}  // namespace Qb::Kivo
