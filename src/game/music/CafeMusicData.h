// The music of one café scene: which clip each layer plays, and how far the base
// track has got through the cues of the goods, the birds and the stage effects.
#pragma once

#include <array>
#include <span>

#include "data/places/PlaceData.h"
#include "engine/audio/AudioClip.h"
#include "framework/Prelude.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Qb::Kivo {

class AALoadSupport;

class CafeMusicData {
 public:
  struct ClipData : Tracked {
    int Pos = 0;       // the seat, counted from 0
    std::string Name;  // empty for silence
    std::shared_ptr<AudioClip> Clip;

    // The clip reaches the source when it has loaded. Until then the source keeps what it had.
    void Load(AALoadSupport& cache, AudioSource& source);
  };

  // A walk through a cue list of a master table.
  struct TimingData {
    int ID = 0;  // the seat's slot for a part, the song for effects
    bool LoopFlag = false;
    std::span<const double> Time;  // pairs of an action and its time in seconds
    int NextIndex = 0;

    bool checkNextData() const { return NextIndex < std::ssize(Time) / 2; }
    int GetNowAction() const { return static_cast<int>(Time[2 * NextIndex]); }
    double GetNowTime() const { return Time[2 * NextIndex + 1]; }
    bool IsDue(double trackTime, double lead) const { return checkNextData() && trackTime > GetNowTime() - lead; }
    void NextIndexCountUp() { ++NextIndex; }
    void Reset() { NextIndex = 0; }
  };

  struct EffPosData {
    int EffID = -1;
    int BgID = 0;
    int Seed = 0;
    int SeedCount = 0;  // bursts since the track began
    Handle<ParticleSystem> Particle;

    void SetData(int effId, int bgId, ParticleSystem* particle);
    bool IsDataEnabled() const { return EffID >= 0; }
    void SetSeed(int seed) { Seed = seed; }
    void SeedCountUp() { ++SeedCount; }
    void Reset() { SeedCount = 0; }
  };

  CafeMusicData(int bgID, int selectMusic);

  // Back to the first cue of every list and the first point of every effect.
  void ResetTimings();

  int bgID;
  int selectMusic;
  ClipData bgmBase, bgmAmbient;
  std::array<ClipData, kSeatCount> bgmList;  // the birds' parts
  std::array<ClipData, kSeatCount> seList;   // the goods' sounds
  std::vector<int> enableGSoundList;         // the seats, counted from 0, whose goods sound
  TimingData gSoundPhraseTimingData;
  std::array<TimingData, kSeatCount> actionPhraseTimingDataList;
  TimingData effectTimingData;
  std::vector<EffPosData> effectPosDataList;  // by effect ID
};

}  // namespace Qb::Kivo
