// The playable steel pan. It turns fingers into notes, each with a source of its
// own so that chords ring, and has the sparrow drum along. Its screen opens it,
// steps it every frame and lights the keys that it reports.
#pragma once

#include <map>

#include "data/music/SteelPanData.h"
#include "framework/assets/AALoadSupport.h"
#include "game/music/CafeMusicData.h"
#include "game/music/MixerFade.h"

namespace engine {
class Label;
struct Touch;
}  // namespace engine

namespace Qb::Kivo {

class Qb_XmlAnim_Ctrl;
struct MusicalInstrumentData;

struct MusicalInstrumentPlayerData {
  struct ClipData : CafeMusicData::ClipData {
    int Index = 0;  // the row of the note table
    int No = 0;
    AudioSource* Source = nullptr;
  };
  using TimingData = CafeMusicData::TimingData;

  void Init() {}

  std::array<ClipData, 2 * kSteelPanKeys> seList;  // by No
};

class MusicalInstrumentPlayer : public SingletonComponent<MusicalInstrumentPlayer>, public MixerFade {
 public:
  using KeyCallback = std::function<void(int key)>;
  enum Pose { Anime_Speed1L = 0, Anime_Speed2 = 1, Anime_Wait = 2, Anime_Speed1R = 3 };

  // From the pan's middle, in layout units.
  static constexpr float kCentreRadius = 134;
  static constexpr float kRingInnerRadius = 194;
  static constexpr float kRingOuterRadius = 470;
  static constexpr float kDegreesPerKey = 30;

  MusicalInstrumentPlayer() : MixerFade(kVolumeParameter) {
    musicEnable = true;
    enableVolume = 1;
  }

  // --- Set by the layout
  Qb_XmlAnim_Ctrl* suzumeAnime = nullptr;
  Node* rtSteelPan = nullptr;

  bool isPlaying = false;  // the pan is open
  bool octaveUpEnable = false;

  void SetMusicalInstrumentPlayerData();
  void MyUpdate(const KeyCallback& keyCallback);
  void CloseSteelPan() { prevButtonIndices.clear(); }
  // The notes leave memory when the pan is put away, since every opening loads them again. One that still rings keeps
  // its sound until it is loaded anew.
  void ReleaseNotes();

  // The pan always reads the touches, among which the mouse counts as one.
  static void InitTouch() {}
  static int GetTouchCountMax();
  // The touch of that index while its finger is down, else null.
  static const Touch* CheckTouch(int touchIndex);
  // None between the centre and the ring, and beyond the ring.
  static std::optional<int> KeyAt(Vec2 fromMiddle);

  void RestartBGM(bool isStop);
  void StopBGM();
  float mixerSESuzumeVolume() const;
  void mixerSESuzumeVolume(float level);
  static const MusicalInstrumentData* GetMusicalInstrumentData(int song, int instrument);
  // Shows a developer what decides the pan's latency.
  static void RefreshAudioSettingLog(Label& log);

 private:
  static constexpr std::string_view kVolumeParameter = "SESuzumeVolume";
  // A note sets the drumming timer to playInitTime. A pose ends when the timer has run down to its mark.
  static constexpr float playInitTime = 1;
  static constexpr float playSpeed1 = 0.5f;  // fast drumming
  static constexpr float playSpeed2 = 0.8f;  // a single strike

  void LoadSteelPanData(const Table<SteelPanData>& rows);
  void PlaySE(const Touch& touch, const KeyCallback& keyCallback);
  void PlayAnimeAuto(int side);
  void PlayAnime(Pose pose);

  AALoadSupport aaLoadSupportAudio;
  std::unique_ptr<MusicalInstrumentPlayerData> musicalInstrumentPlayerData;
  std::vector<AudioSource*> audioSourceSEList;  // by row
  std::map<int, int> prevButtonIndices;         // the key that each finger is on, by finger id
  float playNowTime = 0;
  Pose lastAnime = Anime_Wait;
};

}  // namespace Qb::Kivo
