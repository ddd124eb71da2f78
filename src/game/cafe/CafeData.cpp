/*
 * Turns a café description into invitation bytes and back, and checks what was read against the
 * master tables. GetSetDataBuffer visits the fields in a single order for sizing, writing and
 * reading, so a field added there takes part in all three. Writing first runs it for the size and
 * then fills a buffer of that length. Reading fills a fresh description, removes empty effects and
 * only then applies the checks, giving null if one fails. The remaining methods reset or copy a
 * description and draw its effect seed.
 */
#include "game/cafe/CafeData.h"

#include <algorithm>

#include "data/DataSet.h"
#include "framework/save/RecordPacker.h"
#include "game/model/KivoDataManager.h"

namespace Qb::Kivo {
namespace {

using Data = CafeData::Data;

constexpr int kHeaderReserve = 36;
constexpr int kFirstVersionWithDepth = 14;
// The sparrow has three actions and the dish three stages.
constexpr int kLastStage = 2;

void PackIdAndAnime(RecordPacker& record, Data& data) {
  record.FieldAs<int16_t>(data.ID);
  record.FieldAs<int16_t>(data.Anime);
}

void PackPosition(RecordPacker& record, Vec3& position, int version) {
  record.Fields(position.x, position.y);
  // When reading, this is the version found in the bytes; when writing, it is DataVersion, so the
  // depth is written.
  if (version >= kFirstVersionWithDepth) {
    record.Field(position.z);
  } else {
    // Older bytes hold only x and y, so the depth is worked out from the height: y = 2.5 gives z =
    // 0.25.
    position = KivoDataManager::GetCafeXmlPositionConvertVector3(position);
  }
}

bool IsEmpty(const Data& data) { return data.ID == CafeData::kEmpty; }
bool IsStage(int value) { return value >= 0 && value <= kLastStage; }

// Floats taken from raw bytes can hold any bit pattern, including NaN and infinity, which would
// spoil later position arithmetic.
bool IsFinite(const Data& data) {
  return !glm::any(glm::isnan(data.PositionChara)) && !glm::any(glm::isinf(data.PositionChara));
}

// Each of the first three slots has a meaning in just one of the two lists, so its counterpart in
// the other list has to be empty.
bool AreKeeperSlotsKnown(const CafeData& cafe) {
  const Data& sparrow = cafe.charaList[CafeData::kSparrowSlot];
  const Data& food = cafe.goodsList[CafeData::kFoodSlot];
  const Data& crow = cafe.charaList[CafeData::kCrowSlot];
  return sparrow.ID == 0 && IsStage(sparrow.Anime) && IsEmpty(cafe.goodsList[CafeData::kSparrowSlot]) &&
         (IsEmpty(food) || DataSet::FindLiveGohan(food.ID)) && IsStage(food.Anime) &&
         IsEmpty(cafe.charaList[CafeData::kFoodSlot]) && (IsEmpty(crow) || crow.ID == 0) &&
         IsEmpty(cafe.goodsList[CafeData::kCrowSlot]);
}

bool AreSeatsKnown(const CafeData& cafe) {
  for (int seat = kFirstSeat; seat < CafeData::kSlotCount; ++seat) {
    // An empty seat is not exempt: its animation slot is looked up as if bird 0 sat there.
    const Data& bird = cafe.charaList[seat];
    const Data& goods = cafe.goodsList[seat];
    // A session can put a bird of its own on an empty seat and keep the seat's animation slot.
    if (!DataSet::FindCharaAnime(IsEmpty(bird) ? 0 : bird.ID, bird.Anime)) return false;
    if (!IsEmpty(goods) && !DataSet::FindGoodsAnime(goods.ID, goods.Anime)) return false;
  }
  return true;
}

bool IsKnown(const CafeData& cafe) {
  return DataSet::Place.Contains(cafe.bgID) && DataSet::Music.Contains(cafe.selectMusic) && AreKeeperSlotsKnown(cafe) &&
         AreSeatsKnown(cafe) && std::ranges::all_of(cafe.charaList, IsFinite) &&
         std::ranges::all_of(cafe.effectList,
                             [](const Data& effect) { return DataSet::StageEffect.Contains(effect.ID); });
}

}  // namespace

// The place, the music, readVersion and the notifications are left as they are.
void CafeData::CreateArray() {
  charaList = {};
  goodsList = {};
  goodsActionBuf = {};
  effectList.clear();
  isPlaying = false;
  sessionFlag = 1;
  effectRandSeed = 0;
}

void CafeData::SetCafeData(const CafeData& src) {
  // Must be taken before the assignment, which overwrites every field.
  const Notifications own = notificationList;
  *this = src;
  notificationList = own;
}

void CafeData::CreateEffectRandSeed() {
  // 0 stands for "not drawn", so a seed that was read from bytes or drawn earlier is kept.
  if (effectRandSeed == 0) effectRandSeed = Random::Global().Range(0, kSeedLimit);
}

int CafeData::GetSetDataBuffer(bool save, ByteSpan buffer, int pos, bool sizeOnly, CafeData& cafeData) {
  RecordPacker record(save, buffer, pos, sizeOnly);
  // Starts as the version to write; a read replaces it before PackPosition uses it to decide
  // whether a depth follows.
  int32_t version = DataVersion;
  record.Field(version);
  if (record.IsReading()) cafeData.readVersion = version;
  record.Skip(kHeaderReserve);
  record.Fields(cafeData.effectRandSeed, cafeData.isPlaying);
  record.FieldAs<uint8_t>(cafeData.sessionFlag);
  record.FieldAs<int16_t>(cafeData.bgID);
  record.FieldAs<int16_t>(cafeData.selectMusic);

  // A slot takes 20 bytes: 4 for the bird's ID and Anime, 12 for its position and 4 for the goods.
  // The eight slots make 160 of the 614, after 50 for what precedes them; the effect count and
  // room for 100 effects take the other 404.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    PackIdAndAnime(record, cafeData.charaList[slot]);
    PackPosition(record, cafeData.charaList[slot].PositionChara, version);
    PackIdAndAnime(record, cafeData.goodsList[slot]);
  }
  record.List(cafeData.effectList, record.Count(cafeData.effectList.size(), EffectMax),
              [&](Data& effect) { PackIdAndAnime(record, effect); });
  return record.Size();
}

int CafeData::GetSetDataSize(const CafeData& cafeData) {
  // GetSetDataBuffer takes a description it may change, so a const one has to be copied first.
  CafeData copy = cafeData;
  return GetSetDataBuffer(false, {}, 0, true, copy);
}

Bytes CafeData::CreateBytesFromCafeData(const CafeData& cafeData) {
  Bytes bytes(GetSetDataSize(cafeData));
  CafeData copy = cafeData;
  GetSetDataBuffer(true, bytes, 0, false, copy);
  return bytes;
}

std::shared_ptr<CafeData> CafeData::CreateCafeDataFromBytes(ByteView bytes) {
  auto cafe = std::make_shared<CafeData>();
  // The packer wants a writable span even for reading, so the view is copied.
  Bytes buffer(bytes.begin(), bytes.end());
  try {
    GetSetDataBuffer(false, buffer, 0, false, *cafe);
  } catch (const Util::PackingError&) {
    return nullptr;
  }
  // Has to precede IsKnown, which looks up every remaining effect's ID in the table.
  std::erase_if(cafe->effectList, IsEmpty);
  return IsKnown(*cafe) ? cafe : nullptr;
}

bool CafeData::IsNewerVersion(ByteView bytes) {
  // The length is tested first so that four bytes are there to read. Version 14 is not newer, 15
  // is.
  return bytes.size() >= sizeof(int32_t) && Util::ConnectRead(bytes, 0, sizeof(int32_t)) > DataVersion;
}

}  // namespace Qb::Kivo
