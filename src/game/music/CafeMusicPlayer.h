// Plays the café's song in layers: the base track, a part for each bird that
// performs, the goods' sounds and the place's ambience, all started on one sample.
// The base track's playback time conducts the birds' moves and the stage effects.
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/assets/AALoadSupport.h"
#include "game/cafe/CafeData.h"
#include "game/music/CafeMusicData.h"
#include "game/music/MixerFade.h"

namespace engine {
class Image;
}

namespace Qb::Kivo {

class Qb_XmlAnim_Ctrl;
struct MusicalInstrumentData;
struct StageEffectPosData;
struct StageEffectTimingData;

// It makes its own sources, as children of its node, when it is created.
class CafeMusicPlayer : public SingletonComponent<CafeMusicPlayer>, public MixerFade {
 public:
  static constexpr double SCHEDULE_DELAY = 1.0;  // seconds between RestartBGM and the first sample
  static constexpr int kNoFocus = -1;
  static constexpr int kNoPreview = -1;
  static constexpr int m_spectrumSize = 256;

  CafeMusicPlayer() : MixerFade(kVolumeParameter) {}

  // --- The scene builder's side

  // Requests the scene's clips; wait on aaLoadSupportAudio before RestartBGM.
  void SetCafeMusicData(const CafeData& scene);
  void RestartBGM(bool isStop);
  void StopBGM();

  void SetEffect(const CafeData& scene);
  void SetParticle(int bgID, int effectID, ParticleSystem* particle);
  void SimulateParticle(int effectID, int timer);  // hundredths of a second
  // Between these two, effects are bound to a photo's scene and the live one is left alone.
  void CreatePhotoModeCafeMusicData(const CafeData& scene);
  void DeletePhotoModeCafeMusicData();

  AALoadSupport aaLoadSupportAudio;
  std::span<const Handle<Qb_XmlAnim_Ctrl>> xmlAnimeList;  // the builder's own array of the eight bird slots

  AudioSource* audioSourceBGM = nullptr;
  AudioSource* audioSourceAmbient = nullptr;
  std::array<AudioSource*, kSeatCount> audioSourceBGMList{};  // the builder moves their nodes to the seats
  std::array<AudioSource*, kSeatCount> audioSourceSEList{};

  // --- The screens' side. musicEnable fades the whole café in and out.

  void StartAnimetion();  // every bird rests and takes up its cues from the top
  void StopAnimetion();   // every bird holds its flourish
  void SetMainCameraZoomRate(float zoom, float zoomMin, float zoomMax);
  void PlaySampleMusic(int song);
  void StopSampleMusic();

  int selectKivo = kNoFocus;  // the slot of the seat whose sound comes to the front
  int m_nowPlayMusicIndex = kNoPreview;
  bool isPlaying = false;                 // a scene has been given
  bool IsSyncAudioAndAnimations = false;  // on: the cues leave the birds alone

  float mixerBGMCafeVolume() const;
  void mixerBGMCafeVolume(float level);

  static const MusicalInstrumentData* GetMusicalInstrumentData(int song, int instrument);
  static const StageEffectTimingData* GetStageEffectTimingData(int song);
  static const StageEffectPosData* GetStageEffectPosData(int place, int effect);

  // --- The developer's level meter

  float GetdB(const AudioSource& source);
  void UpdataDB(float dB);

  bool enableDBGraph = false;
  Image* _imageDBGraph = nullptr;

  void OnCreate() override;
  void OnStart() override { CreateDBGraph(); }
  void OnUpdate() override;

 private:
  static constexpr std::string_view kVolumeParameter = "BGMCafeVolume";
  static constexpr float selectKivoPlusVolume = 0.5f;  // a second
  static constexpr float selectKivoMinVolume = 0.4f;
  static constexpr float selectKivoMinDistance = 2.4f;
  static constexpr float selectKivoMaxDistance = 24;

  enum Filter { kNoFilter = -1, kReverbFilter = 0, kChorusFilter = 1, kEchoFilter = 2 };

  void SetUpSeat(const CafeData& scene, int seat);
  void SetUpPlace();
  void RefreshSoundEffect(int filter, AudioSource& partSource, AudioSource& goodsSource) const;
  void RefreshAudioReverbFilter(bool enable, AudioSource& source) const;
  void RefreshAudioChorusFilter(bool enable, AudioSource& source) const;
  void RefreshAudioEchoFilter(bool enable, AudioSource& source) const;

  void UpdateSelectedVolume(int seat);
  void FollowLoop(double trackTime);
  void ScheduleGoodsSound(double trackTime);
  void CueBirds(double trackTime);
  void EmitParticles();
  void SetAllAnimetion(int action);
  Qb_XmlAnim_Ctrl* BirdAt(int slot) const;
  CafeMusicData::EffPosData* FindEffect(int effectID);
  void CreateDBGraph();

  ReverbEffect audioReverbFilter{.wet = 0.8f, .decayTime = 2.2f};
  ChorusEffect audioChorusFilter{.wet = 0.45f, .rate = 0.8f, .depth = 0.2f, .feedback = 0.1f};
  EchoEffect audioEchoFilter{.wet = 0.3f, .delay = 0.2f, .feedback = 0.35f};
  SceneReverb* audioReverb = nullptr;

  std::unique_ptr<CafeMusicData> cafeMusicData = std::make_unique<CafeMusicData>(0, 0);
  std::unique_ptr<CafeMusicData> tempMusicData;
  // The base track, then the parts, then the goods' sounds.
  std::array<AudioSource*, 1 + 2 * kSeatCount> audioSourceSelectedVolumeArray{};
  float selectKivoSetDistance = 20;
  double playingTime = 0;  // of the base track in the last frame
  std::vector<Node*> meterBars;
};

}  // namespace Qb::Kivo
