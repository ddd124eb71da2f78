/*
 * Steps enableVolume towards 0 or 1 on each call and writes its product with fadeVolume to the
 * mixer.
 */
#include "game/music/MixerFade.h"

#include "framework/audio/AudioManager.h"

namespace Qb::Kivo {

void MixerFade::UpdateVolume() {
  constexpr float kFadeSeconds = 0.1f;
  constexpr float kSmallestChange = 0.01f;
  const float target = musicEnable ? 1 : 0;
  enableVolume = MoveTowards(enableVolume, target, static_cast<float>(Time::Delta()) / kFadeSeconds);
  const float level = fadeVolume * enableVolume;
  // On arrival even a tiny last change is written, so the mixer ends on the exact level.
  const bool hasArrived = enableVolume == target && level != oldVolume;
  if (!hasArrived && std::abs(level - oldVolume) <= kSmallestChange) return;
  SetMixerLevel(parameter, level);
  oldVolume = level;
}

}  // namespace Qb::Kivo
