// What follows the base track from frame to frame: the focus, the goods' sounds, the birds and the stage effects.
#include "data/DataSet.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/util/RandomDraws.h"
#include "game/anim/Qb_XmlAnim_Ctrl.h"
#include "game/music/CafeMusicPlayer.h"

namespace Qb::Kivo {
namespace {

constexpr int kRestAction = 0;
constexpr int kFlourishAction = 2;
// Cues fire this much early, so a move starts on the frame nearest its time instead of the one
// after.
constexpr double kCueLead = 0.0166667;  // one frame
constexpr double kLatestRing = 0.1;     // seconds after its phrase

void Loop(Qb_XmlAnim_Ctrl& bird, int action) {
  bird.SetLoopON();
  bird.SetActionNumber(action, false);
}

}  // namespace

// FollowLoop has to run before the cue checks: when the track wraps, the cue positions must be
// back at the start before the new time is compared with them. The volume fade runs even before a
// scene is given.
void CafeMusicPlayer::OnUpdate() {
  UpdateVolume();
  if (!isPlaying) return;
  UpdateSelectedVolume(selectKivo);

  const double trackTime = audioSourceBGM->PlaybackTime();
  FollowLoop(trackTime);
  ScheduleGoodsSound(trackTime);
  if (!IsSyncAudioAndAnimations) CueBirds(trackTime);
  if (auto& bursts = cafeMusicData->effectTimingData; bursts.IsDue(trackTime, kCueLead)) {
    EmitParticles();
    bursts.NextIndexCountUp();
  }
}

void CafeMusicPlayer::UpdateSelectedVolume(int seat) {
  constexpr float kSmallestChange = 0.001f;
  const float step = selectKivoPlusVolume * static_cast<float>(Time::Delta());
  // The focus is a slot number, so kFirstSeat is taken off: slot kFirstSeat + 2 has its part at
  // index 3 and its goods at 3 + kSeatCount. Other sources, the base included, sink from 1 to 0.4
  // in about 1.2 seconds.
  const int partIndex = 1 + seat - kFirstSeat;
  for (int i = 0; i < std::ssize(audioSourceSelectedVolumeArray); ++i) {
    AudioSource& source = *audioSourceSelectedVolumeArray[i];
    const bool inFront = seat == kNoFocus || i == partIndex || i == partIndex + kSeatCount;
    const float volume = inFront ? std::min(source.Volume() + step, 1.f)  //
                                 : std::max(source.Volume() - step, selectKivoMinVolume);
    if (std::abs(volume - source.Volume()) >= kSmallestChange) source.SetVolume(volume);
    source.minDistance = selectKivoSetDistance;
  }
}

void CafeMusicPlayer::FollowLoop(double trackTime) {
  // A time lower than in the last frame means that the track looped or was restarted, as when 63.9
  // is followed by 0.02. An unchanged time, as in a pause, resets nothing. The exchange stores the
  // new time in either case.
  if (trackTime >= std::exchange(playingTime, trackTime)) return;
  cafeMusicData->ResetTimings();
  for (const auto& timing : cafeMusicData->actionPhraseTimingDataList) {
    // Birds without a cue list keep their present action.
    if (auto* bird = BirdAt(timing.ID); bird && !timing.Time.empty()) Loop(*bird, kRestAction);
  }
}

// Looks one second ahead, so a phrase at 10.0 is scheduled once the track passes 9.0. One phrase
// is handled per frame; those more than 0.1 seconds late are passed over in silence.
void CafeMusicPlayer::ScheduleGoodsSound(double trackTime) {
  auto& phrases = cafeMusicData->gSoundPhraseTimingData;
  if (!audioSourceBGM->IsPlaying() || !phrases.IsDue(trackTime, SCHEDULE_DELAY)) return;
  // While a new scene loads, the old track still runs and the phrases that it has passed are all due.
  const bool isMissed = trackTime > phrases.GetNowTime() + kLatestRing;
  if (const auto& seats = cafeMusicData->enableGSoundList; !seats.empty() && !isMissed) {
    const int seat = seats[Random::Global().Range(0, static_cast<int>(seats.size()))];
    // Converts track time to clock time. At clock 50 and track time 9.0 the track began at 41, so
    // a phrase at 10.0 is set for 51. During the lead-in TimeUntilStart moves that origin into the
    // future.
    const double trackStart = Audio::Current().Clock() + audioSourceBGM->TimeUntilStart() - trackTime;
    audioSourceSEList[seat]->PlayAt(trackStart + phrases.GetNowTime());
  }
  phrases.NextIndexCountUp();
}

void CafeMusicPlayer::CueBirds(double trackTime) {
  for (auto& cues : cafeMusicData->actionPhraseTimingDataList) {
    if (!cues.IsDue(trackTime, kCueLead)) continue;
    if (auto* bird = BirdAt(cues.ID)) {
      // The flag belongs to the whole list: looping tracks hold the action until the next cue,
      // others play it once and fall back to rest.
      cues.LoopFlag ? Loop(*bird, cues.GetNowAction()) : bird->PlayOneShot(cues.GetNowAction(), kRestAction);
    }
    // The cue is used up even if the slot has no bird, so one that appears later does not run
    // through old moves.
    cues.NextIndexCountUp();
  }
}

void CafeMusicPlayer::StartAnimetion() {
  SetAllAnimetion(kRestAction);
  // A cue at time 0 fired during the lead-in; without it again the bird would sit still while its part sounds.
  for (auto& cues : cafeMusicData->actionPhraseTimingDataList) cues.Reset();
}

void CafeMusicPlayer::StopAnimetion() { SetAllAnimetion(kFlourishAction); }

void CafeMusicPlayer::SetAllAnimetion(int action) {
  for (const auto& bird : xmlAnimeList) {
    if (bird) Loop(*bird, action);
  }
}

Qb_XmlAnim_Ctrl* CafeMusicPlayer::BirdAt(int slot) const {
  // The result is null for a slot outside the list, as before the builder has supplied it.
  return slot >= 0 && slot < std::ssize(xmlAnimeList) ? xmlAnimeList[slot].Get() : nullptr;
}

// Works on the data that SetCafeMusicData made, so it must be called after it. A song without a
// burst row keeps an empty cue list, and no burst falls due.
void CafeMusicPlayer::SetEffect(const CafeData& scene) {
  if (const auto* bursts = DataSet::EffectTiming.Find(cafeMusicData->selectMusic)) {
    cafeMusicData->effectTimingData = {.ID = cafeMusicData->selectMusic, .Time = bursts->EmitArray};
  }
  int draws = 0;
  for (auto& effect : cafeMusicData->effectPosDataList) {
    // The scene's one seed is spread by draw number, so each effect gets a seed fixed by its place
    // in the list.
    effect.SetSeed(Util::GetRandomRange(scene.effectRandSeed, draws++, 0, CafeData::kSeedLimit));
  }
}

CafeMusicData::EffPosData* CafeMusicPlayer::FindEffect(int effectID) {
  auto& effects = cafeMusicData->effectPosDataList;
  return effectID >= 0 && effectID < std::ssize(effects) ? &effects[effectID] : nullptr;
}

void CafeMusicPlayer::SetParticle(int bgID, int effectID, ParticleSystem* particle) {
  if (auto* effect = FindEffect(effectID)) effect->SetData(effectID, bgID, particle);
}

void CafeMusicPlayer::SimulateParticle(int effectID, int timer) {
  constexpr float kTimerPerSecond = 100;
  // A timer of 250 simulates 2.5 seconds; the float divisor keeps the fraction.
  if (auto* effect = FindEffect(effectID); effect && effect->Particle)
    effect->Particle->Simulate(timer / kTimerPerSecond);
}

void CafeMusicPlayer::EmitParticles() {
  for (auto& effect : cafeMusicData->effectPosDataList) {
    if (!effect.IsDataEnabled()) continue;
    const auto& row = DataSet::EffectPos[DataSet::GetEffectPosIndexFromBgNoAndEffID(effect.BgID, effect.EffID)];
    const auto point = row.FindPoint(Util::GetRandomRange(effect.Seed, effect.SeedCount, 0, row.PointCount()));
    if (point && effect.Particle) {
      // The node is moved before Play, so that the burst starts at the new point.
      effect.Particle->GetNode().SetWorldPosition({point->x, point->y, 0});
      effect.Particle->Play();
    }
    // Counted even when nothing could be shown, so the next point depends on how many bursts have
    // passed and not on whether the particle existed.
    effect.SeedCountUp();
  }
}

}  // namespace Qb::Kivo
