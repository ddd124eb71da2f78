// The counters that run by the day and are kept in the private save file: the
// bell, which opens invitations for free, and the crow with its gift. Their day
// turns at 04:00 UTC+9 by the trusted clock, wherever the device is.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo {

class KivoOtherSaveData;

class KivoAutoSaveData {
 public:
  static constexpr int KAO_GET_SAVE_NUM = 3;
  static constexpr float kaoSSFloatSacle = 1000.f;

  // Values of niwaViewAds.
  enum CrowState : int8_t { CrowNotSeen = 0, CrowSeen = 1, CrowDone = 2 };

  // Times are the trusted clock's, in ms.
  int8_t kyuukanState = 0;
  int64_t kyuukanReturnTime = 0;
  int8_t kyuukanBellUseNum = 0;
  int8_t kyuukanBellViewAds = 0;
  int64_t kyuukanBellViewAdsTime = 0;  // the bell's last use
  int8_t niwaViewAds = CrowNotSeen;
  int64_t niwaViewAdsTime = 0;
  std::array<int16_t, 1> oreiKarasu{};                 // 1 while the crow's gift waits
  std::array<int16_t, KAO_GET_SAVE_NUM> kaoGetSSID{};  // ID + 1, oldest first
  std::array<glm::ivec3, KAO_GET_SAVE_NUM> kaoGetSSPosXYRotZ{};

  bool operator==(const KivoAutoSaveData&) const = default;

  int GetSetDataBuffer(bool save_fl, ByteSpan buffer, int pos, bool getsize_fl);
  int GetSetDataSize() { return GetSetDataBuffer(false, {}, 0, true); }

  // Whether the day has turned since `_saveTime`.
  static bool IsDayCountReset(int64_t _saveTime);

  // --- The bell

  void KyuukantyoBellNokoriCountUp();
  int KyuukantyoBellNokori() const;
  bool KyuukantyoBellIsNokoriZero() const { return KyuukantyoBellNokori() <= 0; }
  void KyuukantyoBellCountResetProc();
  void KyuukantyoBellCountReset() { kyuukanBellUseNum = 0; }
  void KyuukantyoBellCountEnd();

  // --- The rest house

  void KyuukantyoOumuReset() { kyuukanBellViewAds = 0; }
  bool KyuukantyoOumuIsEnable() const { return kyuukanBellViewAds <= 0; }
  void KyuukantyoOumuReturnKyuukan();

  // --- The crow

  void KarasuCountResetProc();
  void KarasuCountReset() { niwaViewAds = CrowNotSeen; }
  // It may still appear today.
  bool KarasuIsEnable() const { return niwaViewAds < CrowDone; }
  bool KarasuIsDispToDay() const { return niwaViewAds > CrowNotSeen; }
  void KarasuDispToDay();
  // Sends it off for the day, leaving its gift.
  void KarasuCountEnd();
  void KarasuStartShiire() { KarasuCountEnd(); }
  bool KarasuOreiEnable() const { return oreiKarasu[0] > 0; }
  // Pays `_point` rainbow feathers and the items.
  void KarasuOreiGet(KivoOtherSaveData& _kivoOtherSave, int _point, int _itemID, int _itemNum);
  void AllTimerReset();

  // --- The last three face screenshots

  void SetKaoSSData(int _kaoID, glm::vec3 _vec3Pos, glm::vec3 _vec3localRot);
  void GetKaoSSData(int _index, int& _kaoID, glm::vec3& _vec3Pos, glm::vec3& _vec3localRot) const;
};

}  // namespace Qb::Kivo
