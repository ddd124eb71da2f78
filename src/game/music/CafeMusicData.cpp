/*
 * Hands loaded clips to their audio sources and rewinds the cue positions of a scene. A clip with
 * no name silences its source at once, while a named one arrives later through the cache.
 */
#include "game/music/CafeMusicData.h"

#include "data/DataSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/assets/AALoadSupport.h"

namespace Qb::Kivo {

void CafeMusicData::ClipData::Load(AALoadSupport& cache, AudioSource& source) {
  Clip = nullptr;
  if (Name.empty()) return source.SetClip(nullptr);
  cache.Add<AudioClip>(Name, Guard([this, &source](std::shared_ptr<AudioClip> clip) {
                         Clip = std::move(clip);
                         source.SetClip(Clip);
                       }));
}

void CafeMusicData::EffPosData::SetData(int effId, int bgId, ParticleSystem* particle) {
  EffID = effId;
  BgID = bgId;
  Particle = particle;
}

// The effect list gets one entry per effect, so an effect's ID is its index.
CafeMusicData::CafeMusicData(int bgID, int selectMusic)
    : bgID(bgID), selectMusic(selectMusic), effectPosDataList(DataSet::GetEffectCount()) {
  for (int seat = 0; seat < kSeatCount; ++seat) bgmList[seat].Pos = seList[seat].Pos = seat;
}

// Seeds survive the reset and just their counters return to 0, so a repeated track draws the same
// effect points.
void CafeMusicData::ResetTimings() {
  gSoundPhraseTimingData.Reset();
  effectTimingData.Reset();
  for (TimingData& timing : actionPhraseTimingDataList) timing.Reset();
  for (EffPosData& effect : effectPosDataList) effect.Reset();
}

}  // namespace Qb::Kivo
