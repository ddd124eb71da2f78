/*
 * Puts the sync, frame-rate and speed settings into force at start, then counts updates and hands
 * over the total once a real second has passed.
 */
#include "framework/loading/FPSManager.h"

#include "engine/Engine.h"

namespace Qb::Kivo {
namespace {

// Keeps the counter far enough below the int limit that adding 1 cannot overflow.
constexpr int kMostFrames = std::numeric_limits<int>::max() - 1000;

}  // namespace

void FPSManager::OnStart() {
  m_sync_type = SelfData->SyncTypeAndroid;
  UpdateSyncCount();
  UpdateTargetFrameRate();
  UpdateTimeScale();
  m_frame_count = 0;
  m_next_time = Time::Real() + 1;
}

void FPSManager::UpdateSyncCount() { Engine::Get().SetVerticalSync(static_cast<int>(m_sync_type)); }

void FPSManager::UpdateTargetFrameRate() {
  if (m_sync_type == eFpsSyncType::NonSync) Engine::Get().SetTargetFrameRate(SelfData->TargetFrameRate);
}

void FPSManager::OnUpdate() {
  secondFraction = std::fmod(secondFraction + Time::UnscaledDelta(), 1);
  m_frame_count = std::min(m_frame_count + 1, kMostFrames);
  if (Time::Real() < m_next_time) return;
  // Stepping from the planned time, not from now, keeps late frames from shifting the later
  // seconds.
  m_next_time += 1;
  m_prev_frame_count = std::exchange(m_frame_count, 0);
}

}  // namespace Qb::Kivo
