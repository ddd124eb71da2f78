// The description of one café scene, from which the stage is built and its music
// is played. It is made from the café's save record, from a photo or from the
// 614 bytes of an invitation (see CafeConversions).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/codec/Bytes.h"

namespace Qb::Kivo {

struct AnimeSetData;

// The version stamped on a device transfer. It has nothing to do with that of the invitation bytes.
struct CafeVersion {
  static constexpr int Version = 13;
};

class CafeData {
 public:
  static constexpr int DataVersion = 14;  // of the bytes that this program writes
  static constexpr int EffectMax = 100;   // effects that the bytes have room for

  // Slots 3 to 7 are the seats (kFirstSeat, kSeatCount). A photo's description fills its slots from 0 in any role.
  static constexpr int kSlotCount = 8;
  static constexpr int kSparrowSlot = 0;  // in charaList; Anime is its action
  static constexpr int kFoodSlot = 1;     // in goodsList; Action is the dish's stage, 0 to 2
  static constexpr int kCrowSlot = 2;     // in charaList; Anime is 1 when it shows
  static constexpr int kCrowShown = 1;
  static constexpr int kEmpty = -1;
  static constexpr int kActionsPerFoodStage = 2;  // the dish's back and its front
  static constexpr int kSeedLimit = 2147483547;   // every effect seed is drawn below it

  // A bird, a goods or a stage effect.
  struct Data {
    int32_t ID = kEmpty;
    int32_t Anime = 0;      // the animation slot
    int32_t Action = 0;     // inside the animation
    int32_t Timer = 0;      // in a photo: ticks, or an effect's hundredths of a second
    std::string Xml;        // in a photo: the animation's asset name
    Vec3 Position{0};       // of the slot
    Vec3 PositionChara{0};  // where the bird really stands on its goods

    // The bird's pose is one in which it plays its instrument.
    bool isPlaying() const { return (Anime >= 0 && Anime <= 2) || (Anime >= 11 && Anime <= 13); }
    void SetData(const Data& src) { *this = src; }
    bool operator==(const Data&) const = default;
  };

  // The poses of a seat's bird on its goods, and which of them it takes.
  struct AnimeSetDataBuffer {
    const AnimeSetData* data = nullptr;  // in the master table
    int32_t index = 0;

    void SetData(const AnimeSetDataBuffer& src) { *this = src; }
    bool operator==(const AnimeSetDataBuffer&) const = default;
  };

  enum eNotificationList {
    KyuukantyoReturn = 0,
    KinenSyasin = 2,
    NewDish = 3,
    // clang-format off
    MainSyokuzaiOpen0 = 10, MainSyokuzaiOpen1, MainSyokuzaiOpen2, MainSyokuzaiOpen3, MainSyokuzaiOpen4,
    MainSyokuzaiOpen5, MainSyokuzaiOpen6, MainSyokuzaiOpen7, MainSyokuzaiOpen8, MainSyokuzaiOpen9,
    ShiirePlaceOpen0 = 20, ShiirePlaceOpen1, ShiirePlaceOpen2, ShiirePlaceOpen3, ShiirePlaceOpen4,
    ShiirePlaceOpen5, ShiirePlaceOpen6, ShiirePlaceOpen7, ShiirePlaceOpen8, ShiirePlaceOpen9,
    ShiirePlaceOpen10, ShiirePlaceOpen11, ShiirePlaceOpen12, ShiirePlaceOpen13, ShiirePlaceOpen14,
    ShiirePlaceOpen15, ShiirePlaceOpen16, ShiirePlaceOpen17, ShiirePlaceOpen18, ShiirePlaceOpen19,
    // clang-format on
    LENGTH = 50,
  };
  using Notifications = std::array<int8_t, LENGTH>;

  bool createdDataFlag = false;
  int32_t bgID = 0;
  int32_t selectMusic = 0;
  bool isPlaying = false;      // a concert
  int32_t effectRandSeed = 0;  // 0 until drawn
  std::array<Data, kSlotCount> charaList;
  std::array<Data, kSlotCount> goodsList;
  std::array<AnimeSetDataBuffer, kSlotCount> goodsActionBuf;
  int32_t readVersion = 0;  // of the bytes that this was read from
  int32_t sessionFlag = 1;
  std::vector<Data> effectList;
  Notifications notificationList{};

  bool operator==(const CafeData&) const = default;

  // Empties the slots and the effects, and forgets the concert and its seed.
  void CreateArray();
  // Copies everything but the notifications.
  void SetCafeData(const CafeData& src);
  // Draws the seed unless there is one.
  void CreateEffectRandSeed();

  int8_t NotificationListGetVal(int index) const { return notificationList.at(index); }
  void NotificationListSetVal(int index, int8_t value) { notificationList.at(index) = value; }
  bool NotificationListEquals(const Notifications& other) const { return notificationList == other; }
  void NotificationListSet(const Notifications& other) { notificationList = other; }

  // --- The invitation bytes. Version 13, which has no depths, is still read.

  // Throws Util::PackingError when the buffer is short or the effect count is outside 0 to EffectMax.
  static int GetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly, CafeData& cafeData);
  static int GetSetDataSize(const CafeData& cafeData);
  static Bytes CreateBytesFromCafeData(const CafeData& cafeData);
  // Null for bytes that are short, or that name anything the tables do not know.
  static std::shared_ptr<CafeData> CreateCafeDataFromBytes(ByteView bytes);
  // The bytes claim a later format than this program's, so nothing else can be said about them.
  static bool IsNewerVersion(ByteView bytes);
};

}  // namespace Qb::Kivo
