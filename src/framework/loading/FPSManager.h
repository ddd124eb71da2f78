// Applies the frame-rate settings at start and counts the frames of each second.
#pragma once

#include <memory>

#include "framework/managers/SettingsAssetList.h"

namespace Qb::Kivo {

// The values are display refreshes a picture.
enum class eFpsSyncType { NonSync = 0, Sync = 1, HalfSync = 2 };

struct FPSManagerObject : DataAsset {
  eFpsSyncType SyncTypeAndroid = eFpsSyncType::Sync;
  eFpsSyncType SyncTypeiOS = eFpsSyncType::Sync;
  int TargetFrameRate = 60;
  float GameSpeed = 1;
};

class FPSManager : public Component {
 public:
  std::shared_ptr<const FPSManagerObject> SelfData = std::make_shared<FPSManagerObject>();

  void UpdateSyncCount();
  // With vertical sync the display decides, and this does nothing.
  void UpdateTargetFrameRate();
  void UpdateTimeScale() { Time::SetScale(SelfData->GameSpeed); }

  // Of the last whole second.
  int GetFPS() const { return m_prev_frame_count; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  eFpsSyncType m_sync_type = eFpsSyncType::Sync;
  int m_frame_count = 0;
  int m_prev_frame_count = 0;
  double secondFraction = 0;  // of unscaled time
  double m_next_time = 0;     // real seconds since the start
};

}  // namespace Qb::Kivo
