/*
 * Tracks the daily use of the bell and the crow, holds the crow's gift flag and a short list of
 * face screenshots, and packs them into one record. The ResetProc methods compare a stored time
 * with today and clear the counters. The plain getters don't look at the clock, so a reset has to
 * run before them. One GetSetDataBuffer reads, writes and measures, which makes its field order
 * the file format.
 */
#include "game/save/KivoAutoSaveData.h"

#include <algorithm>
#include <chrono>

#include "data/OtherDataSet.h"
#include "framework/save/RecordPacker.h"
#include "framework/system/QbLib_System.h"
#include "game/save/KivoOtherSaveData.h"

namespace Qb::Kivo {
namespace {

constexpr int8_t kKyuukanReturned = 2;
// Reserved bytes after the bell, the crow and the screenshots.
constexpr int kBellReserve = 9;
constexpr int kCrowReserve = 38;
constexpr int kFaceReserve = 50;

int64_t Now() { return QbLib_System::currentTimeMillisProtectSupport(); }

// Moves 04:00 UTC+9 to midnight, then floors to whole days: 18:59 UTC gives 23:59 of the same day,
// 19:00 UTC gives 00:00 of the next.
std::chrono::days DayOf(int64_t time) {
  constexpr std::chrono::hours kZone{9};
  constexpr std::chrono::hours kDayStart{4};
  const std::chrono::milliseconds moment(DateTime::FromUnixMillis(time).UnixMillis());
  return std::chrono::floor<std::chrono::days>(moment + kZone - kDayStart);
}

}  // namespace

int KivoAutoSaveData::GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl) {
  RecordPacker record(save_fl, buffer, pos, getsize_fl);
  record.Fields(kyuukanState, kyuukanReturnTime, kyuukanBellUseNum, kyuukanBellViewAds, kyuukanBellViewAdsTime);
  record.Skip(kBellReserve);
  record.Fields(niwaViewAds, niwaViewAdsTime);
  record.Skip(kCrowReserve);
  record.Field(kaoGetSSID);
  for (glm::ivec3& shot : kaoGetSSPosXYRotZ) record.Fields(shot.x, shot.y, shot.z);
  record.Skip(kFaceReserve);
  record.Field(oreiKarasu);
  return record.Size();
}

bool KivoAutoSaveData::IsDayCountReset(int64_t _saveTime) { return DayOf(Now()) > DayOf(_saveTime); }

void KivoAutoSaveData::KyuukantyoBellNokoriCountUp() {
  ++kyuukanBellUseNum;
  kyuukanBellViewAdsTime = Now();
}

int KivoAutoSaveData::KyuukantyoBellNokori() const { return OtherDataSet::BellMax - kyuukanBellUseNum; }

// One stamp, the bell's last use, decides for both the bell and the rest house.
void KivoAutoSaveData::KyuukantyoBellCountResetProc() {
  if (!IsDayCountReset(kyuukanBellViewAdsTime)) return;
  KyuukantyoBellCountReset();
  KyuukantyoOumuReset();
}

void KivoAutoSaveData::KyuukantyoBellCountEnd() { kyuukanBellUseNum = OtherDataSet::BellMax; }

void KivoAutoSaveData::KyuukantyoOumuReturnKyuukan() {
  kyuukanReturnTime = Now();
  kyuukanState = kKyuukanReturned;
  kyuukanBellViewAds = 1;
}

void KivoAutoSaveData::KarasuCountResetProc() {
  if (IsDayCountReset(niwaViewAdsTime)) KarasuCountReset();
}

void KivoAutoSaveData::KarasuDispToDay() {
  // Without this, a crow already at CrowDone would fall back to CrowSeen and be enabled again.
  if (KarasuIsDispToDay()) return;
  niwaViewAds = CrowSeen;
  niwaViewAdsTime = Now();
}

void KivoAutoSaveData::KarasuCountEnd() {
  // The daily reset leaves this flag alone, so an unclaimed gift outlasts the day.
  oreiKarasu[0] = 1;
  niwaViewAds = CrowDone;
  niwaViewAdsTime = Now();
}

void KivoAutoSaveData::KarasuOreiGet(KivoOtherSaveData& _kivoOtherSave, int _point, int _itemID, int _itemNum) {
  _kivoOtherSave.PointAdd(PointType::kRainbow, _point);
  _kivoOtherSave.AddItem(_itemID, _itemNum);
  oreiKarasu[0] = 0;
}

void KivoAutoSaveData::AllTimerReset() { niwaViewAdsTime = Now(); }

void KivoAutoSaveData::SetKaoSSData(int _kaoID, glm::vec3 _vec3Pos, glm::vec3 _vec3localRot) {
  auto entry = std::ranges::find_if(kaoGetSSID, [](int id) { return id <= 0; }) - kaoGetSSID.begin();
  // With all three entries taken, both arrays shift together so that IDs and positions stay
  // paired; the oldest is dropped and `entry` becomes 2.
  if (entry == KAO_GET_SAVE_NUM) {
    std::shift_left(kaoGetSSID.begin(), kaoGetSSID.end(), 1);
    std::shift_left(kaoGetSSPosXYRotZ.begin(), kaoGetSSPosXYRotZ.end(), 1);
    --entry;
  }
  // ID 0 is stored as 1, because 0 marks a free entry.
  kaoGetSSID[entry] = static_cast<int16_t>(_kaoID + 1);
  // Kept as whole thousandths, with the rest cut off: 1.5 becomes 1500.
  kaoGetSSPosXYRotZ[entry] = glm::vec3(_vec3Pos.x, _vec3Pos.y, _vec3localRot.z) * kaoSSFloatSacle;
}

void KivoAutoSaveData::GetKaoSSData(int _index, int& _kaoID, glm::vec3& _vec3Pos, glm::vec3& _vec3localRot) const {
  const glm::vec3 shot = glm::vec3(kaoGetSSPosXYRotZ.at(_index)) / kaoSSFloatSacle;
  // A free entry comes out as -1.
  _kaoID = kaoGetSSID[_index] - 1;
  _vec3Pos = {shot.x, shot.y, 0};
  _vec3localRot = {0, 0, shot.z};
}

}  // namespace Qb::Kivo
