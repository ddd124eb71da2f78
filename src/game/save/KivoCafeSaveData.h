// The saved state of the player's café: place, song, goods, food, every bird's
// visits and the thank-you gifts that wait. Stays, cooldowns and food are
// counted in simulation steps of 300 seconds.
#pragma once

#include <array>
#include <cstdint>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo {

class KivoCafeSaveData {
 public:
  static constexpr int kivoStateDataSize = 100;
  static constexpr int oreiDataSize = 100;
  static constexpr int NO_DATA_SPACE = 19;  // reserved 4-byte words
  static constexpr int kSetItemSize = 10;
  static constexpr int kStoredLayoutCount = 30;
  static constexpr int kNone = -1;  // no goods, no food, no bird
  // Asks GetFoodKouka about the food that is out.
  static constexpr int kCurrentFood = -100;

  // The slots of `system`.
  enum eSystemList { FoodID = 0, FoodUseCount = 1, GetCollectionKivoID = 3, LENGTH = 100 };

  // How the dish looks.
  enum FoodStage { FoodFull = 0, FoodPartEaten = 1, FoodEmpty = 2 };

  // One bird.
  struct KivoState {
    static constexpr int NO_DATA_SPACE = 7;
    // Values of techoEntryed. A page that was opened in this run becomes a read one at the next load or copy.
    static constexpr int8_t kTechoSeen = 1;
    static constexpr int8_t kTechoOpened = 3;
    static constexpr int8_t kTechoRead = 7;

    int8_t enable = 0;
    int32_t taizaiTimeMax = 0;     // the length of the current or last stay
    int32_t taizaiTimeNokori = 0;  // what is left of it
    int32_t playFood = 0;
    int32_t cooldown = 0;  // until the bird may come again
    int32_t playPos = 0;   // its seat
    int32_t playItemNumber = 0;
    int32_t playAnimeIndex = 0;
    int32_t kitaCount = 0;                   // visits
    std::array<int8_t, 200> useItemCount{};  // visits by goods ID, scaled to stay below 100
    int8_t techoEntryed = 0;
    int32_t stayTime = 0;        // of all finished stays together
    int8_t techoCollection = 0;  // 0 nothing, 1 the collection item, 2 to 4 the secrets
    int64_t lastComeTime = 0;

    bool IsPresent() const { return taizaiTimeNokori > 0; }
    void MarkOpenedPageRead() {
      if (techoEntryed == kTechoOpened) techoEntryed = kTechoRead;
    }
    int GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
    bool operator==(const KivoState&) const = default;
  };

  // One thank-you gift.
  struct Orei {
    static constexpr int16_t kKindPoints = 0;

    int8_t enable = 0;    // 1 while it waits
    int16_t useItem = 0;  // the goods that the bird used
    int16_t guestID = 0;
    int16_t guestGiftKind = kKindPoints;
    int16_t guestGiftID = 0;  // the point type
    int16_t guestGiftNum = 0;

    int GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
    bool operator==(const Orei&) const = default;
  };

  using SeatLayout = std::array<int32_t, kSetItemSize>;

  int8_t enable = 0;        // 1 once a game has been started
  bool needSave = false;    // not saved: a catch-up ran a step
  int64_t lastGetTime = 0;  // trusted time in ms up to which the café has been simulated
  int32_t bgID = 0;
  int32_t selectMusic = 0;
  SeatLayout setItem{};  // the goods by seat; only 3 to 7 are seats
  std::array<SeatLayout, kStoredLayoutCount> saveSetItem{};
  bool isPlaying = false;  // only on copies made for a performance
  std::array<int32_t, LENGTH> system{};
  std::array<KivoState, kivoStateDataSize> kivoStateData{};
  std::array<Orei, oreiDataSize> oreiDataList{};  // waiting gifts first, oldest in front

  KivoCafeSaveData() { InitData(); }
  bool operator==(const KivoCafeSaveData&) const = default;

  // The café's own defaults, with food 0 out. Birds and gifts stay as they are.
  void InitData();
  int GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
  int GetSetDataSize() { return GetSetDataBuffer(false, {}, 0, true); }
  // Copies the saved fields as a save and a load would.
  void SetKivoCafeSaveData(const KivoCafeSaveData& src);
  // Replaces the numbers that no table knows, so that a record read from a file can index the tables.
  void RepairUnknownNumbers();

  // --- Time and place

  // `_amariTime` seconds before the given time; a negative time is the trusted clock's now.
  void SetLastGetTime(int _amariTime, int64_t _setLastGetTime = -1);
  void AddTimeSecond(int _addsecond);
  void AddTimeMin(int _addmin);
  void ChangePlaceID(int _nextID) { bgID = _nextID; }

  // --- Food

  void SetNewFood(int _foodID);
  // The steps that a full dish lasts; 0 for no food.
  int GetFoodKouka(int _setFoodID = kCurrentFood) const;
  int GetFoodID() const { return system[FoodID]; }
  int GetFoodUseCount() const { return system[FoodUseCount]; }
  void NowFoodUseCountDown();
  void ResetFoodCount() { system[FoodUseCount] = GetFoodKouka(); }
  float GetFoodPercent() const;
  bool IsFoodPercentMax() const { return GetFoodUseCount() >= GetFoodKouka(); }
  FoodStage GetFoodAction() const;

  // --- Gifts. Receiving one pays into the data manager's shared block.

  bool OreiDataIsEnable(int i) const { return oreiDataList.at(i).enable == 1; }
  int OreiDataGetEnableCount() const;
  // -1 when all wait.
  int OreiDataGetEmptyIndex() const;
  // When there is no room the oldest gift is received first.
  void OreiDataAdd(Orei gift);
  void OreiDataUketori(int i);
  void OreiDataUketoriAll();
  int OreiDataGetGiftKind(int i) const { return oreiDataList.at(i).guestGiftKind; }
  int OreiDataGetGiftID(int i) const { return oreiDataList.at(i).guestGiftID; }
  Orei& OreiDataGetOrei(int i) { return oreiDataList.at(i); }

  // --- Collection and visits

  // The bird whose collection item waits to be shown, or -1.
  int GetCollectionKivoIDIndex() const { return system[GetCollectionKivoID] - 1; }
  void SetCollectionKivoIDIndex(int bird) { system[GetCollectionKivoID] = bird + 1; }
  // -1 nothing yet, 0 the collection item, 1 to 3 the secrets.
  int GetSecretState(int bird) const { return kivoStateData.at(bird).techoCollection - 1; }
  void SetSecretState(int bird, int state) { kivoStateData.at(bird).techoCollection = static_cast<int8_t>(state + 1); }
  bool CollectionEnableCheck(int bird) const { return kivoStateData.at(bird).techoCollection > 0; }
  void CollectioOn(int bird) { kivoStateData.at(bird).techoCollection = 1; }
  void CollectioOff(int bird) { kivoStateData.at(bird).techoCollection = 0; }
  // The bird's three most used goods, filled up with -1. Of two used equally often the higher ID comes first.
  std::array<int, 3> GetKivoUseItemBest(int bird) const;
  void ResetKivoUseItemCount(int bird) { kivoStateData.at(bird).useItemCount.fill(0); }
};

}  // namespace Qb::Kivo
