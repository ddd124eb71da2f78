/*
 * Builds the café's audio sources, fills them from a scene and starts them together.
 * SetCafeMusicData replaces the scene's music data, then sets up the seats, the base track and the
 * place, which write names and cues into that data and request the clips. Nothing sounds until
 * RestartBGM, which should wait for those clips. From then on the cue positions stored here are
 * advanced frame by frame against the base track. Photo mode swaps the same data out and back, so
 * effect calls made meanwhile land on the photo's copy.
 */
#include "game/music/CafeMusicPlayer.h"

#include "data/DataSet.h"
#include "framework/audio/AudioManager.h"

namespace Qb::Kivo {
namespace {

constexpr ReverbEffect kPlaceReverb{.wet = 0.5f, .decayTime = 1.8f};

void FollowCues(CafeMusicData::TimingData& timing, int id, const MusicalInstrumentData& track) {
  // Assigning a whole new value also puts NextIndex back to 0. Time is a view of the table row's
  // array, so the row has to stay in place while the cues are followed.
  timing = {.ID = id, .LoopFlag = track.LoopFlag == 1, .Time = track.MusicAnimeArray};
}

template <class Rows, class Matches>
const typename Rows::value_type* FirstRow(const Rows& rows, Matches matches) {
  const auto found = std::find_if(rows.begin(), rows.end(), matches);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void CafeMusicPlayer::OnCreate() {
  if (!CheckInstance()) return;
  const MixerGroup& group = Audio::Current().GetMixer().Group("BGMCafe", kMixerGroupBGM);
  const auto addSource = [&](std::string name, bool loops) {
    auto& source = GetNode().AddChild(std::move(name)).Add<AudioSource>(&group);
    source.SetLoop(loops);
    return &source;
  };
  // UpdateSelectedVolume finds a seat's sources by position in this array: index 0 is the base, 1
  // + seat the part and 1 + kSeatCount + seat the goods. The ambience is left out, so focusing on
  // a bird does not change its volume.
  audioSourceSelectedVolumeArray[0] = audioSourceBGM = addSource("Base", true);
  audioSourceAmbient = addSource("Ambient", true);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    audioSourceSelectedVolumeArray[1 + seat] = audioSourceBGMList[seat] = addSource("Part", true);
    audioSourceSelectedVolumeArray[1 + kSeatCount + seat] = audioSourceSEList[seat] = addSource("Goods", false);
    audioSourceBGMList[seat]->positional = true;
  }
  audioReverb = &GetNode().Add<SceneReverb>(kPlaceReverb);
  audioReverb->SetEnabled(false);
}

void CafeMusicPlayer::SetCafeMusicData(const CafeData& scene) {
  // The sources keep the clips they have, so the cache need not hold on to those of every song and bird so far.
  aaLoadSupportAudio.Init();
  // Has to come before the set-up calls, which write into the new object. Effects and particles
  // bound to the old one are gone and must be given again.
  cafeMusicData = std::make_unique<CafeMusicData>(scene.bgID, scene.selectMusic);
  isPlaying = true;
  selectKivo = kNoFocus;
  for (int seat = 0; seat < kSeatCount; ++seat) SetUpSeat(scene, seat);

  if (const auto* base = GetMusicalInstrumentData(scene.selectMusic, kBaseTrackID)) {
    cafeMusicData->bgmBase.Name = base->FileName;
    FollowCues(cafeMusicData->gSoundPhraseTimingData, 0, *base);
  }
  cafeMusicData->bgmBase.Load(aaLoadSupportAudio, *audioSourceBGM);
  SetUpPlace();
}

void CafeMusicPlayer::SetUpSeat(const CafeData& scene, int seat) {
  CafeMusicData& music = *cafeMusicData;
  const int slot = kFirstSeat + seat;
  const CafeData::Data& sitter = scene.charaList[slot];
  // Without a performer the part and goods names stay empty, and the Load calls below then clear
  // whatever the previous scene left in the sources.
  const CharaData* performer = scene.isPlaying || sitter.isPlaying() ? DataSet::Chara.Find(sitter.ID) : nullptr;

  const auto* part = performer ? GetMusicalInstrumentData(scene.selectMusic, performer->MusicalInstrumentID) : nullptr;
  if (part) {
    music.bgmList[seat].Name = part->FileName;
    FollowCues(music.actionPhraseTimingDataList[seat], slot, *part);
  }
  music.bgmList[seat].Load(aaLoadSupportAudio, *audioSourceBGMList[seat]);

  const GoodsData* goods = performer ? DataSet::Goods.Find(scene.goodsList[slot].ID) : nullptr;
  if (goods && !goods->SoundFileName.empty()) {
    music.seList[seat].Name = goods->SoundFileName;
    music.enableGSoundList.push_back(seat);
  }
  // The table counts filters from 1: a SoundEffect of 1 becomes 0, the reverb, and 0 becomes -1,
  // no filter.
  RefreshSoundEffect(goods ? goods->SoundEffect - 1 : kNoFilter, *audioSourceBGMList[seat], *audioSourceSEList[seat]);
  music.seList[seat].Load(aaLoadSupportAudio, *audioSourceSEList[seat]);
}

void CafeMusicPlayer::SetUpPlace() {
  const PlaceData* place = DataSet::Place.Find(cafeMusicData->bgID);
  if (place) cafeMusicData->bgmAmbient.Name = place->AmbientFileName;
  cafeMusicData->bgmAmbient.Load(aaLoadSupportAudio, *audioSourceAmbient);
  audioReverb->SetEnabled(place && place->SoundEffectID > 0);
}

// Each filter is set or cleared on both sources, so one left from an earlier scene cannot linger
// beside the new choice.
void CafeMusicPlayer::RefreshSoundEffect(int filter, AudioSource& partSource, AudioSource& goodsSource) const {
  for (AudioSource* source : {&partSource, &goodsSource}) {
    RefreshAudioReverbFilter(filter == kReverbFilter, *source);
    RefreshAudioChorusFilter(filter == kChorusFilter, *source);
    RefreshAudioEchoFilter(filter == kEchoFilter, *source);
  }
}

void CafeMusicPlayer::RefreshAudioReverbFilter(bool enable, AudioSource& source) const {
  source.reverb = enable ? std::optional(audioReverbFilter) : std::nullopt;
}

void CafeMusicPlayer::RefreshAudioChorusFilter(bool enable, AudioSource& source) const {
  source.chorus = enable ? std::optional(audioChorusFilter) : std::nullopt;
}

void CafeMusicPlayer::RefreshAudioEchoFilter(bool enable, AudioSource& source) const {
  source.echo = enable ? std::optional(audioEchoFilter) : std::nullopt;
}

// The clock is read once and shared; separate readings would let the layers drift apart. At clock
// 12.0 they are all scheduled for 13.0. The goods' sounds are not started here, since they follow
// the phrase cues.
void CafeMusicPlayer::RestartBGM(bool isStop) {
  if (isStop) StopBGM();
  const double start = Audio::Current().Clock() + SCHEDULE_DELAY;
  audioSourceBGM->PlayAt(start);
  audioSourceAmbient->PlayAt(start);
  for (AudioSource* part : audioSourceBGMList) part->PlayAt(start);
  // A phrase that was scheduled for an earlier start has to be scheduled again.
  cafeMusicData->gSoundPhraseTimingData.Reset();
}

void CafeMusicPlayer::StopBGM() {
  audioSourceAmbient->Stop();
  for (AudioSource* source : audioSourceSelectedVolumeArray) source->Stop();
}

void CafeMusicPlayer::CreatePhotoModeCafeMusicData(const CafeData& scene) {
  auto previous = std::exchange(cafeMusicData, std::make_unique<CafeMusicData>(scene.bgID, scene.selectMusic));
  // The live data is parked on the first call only. A second photo scene replaces the first one's
  // data, and the parked original is kept.
  if (!tempMusicData) tempMusicData = std::move(previous);
}

void CafeMusicPlayer::DeletePhotoModeCafeMusicData() {
  if (tempMusicData) cafeMusicData = std::move(tempMusicData);
}

void CafeMusicPlayer::SetMainCameraZoomRate(float zoom, float zoomMin, float zoomMax) {
  // Zooming in shortens the distance: the smallest zoom gives 24, the largest 2.4 and the midpoint
  // 13.2. The sources receive it in UpdateSelectedVolume.
  selectKivoSetDistance = Lerp(selectKivoMaxDistance, selectKivoMinDistance, InverseLerp(zoomMin, zoomMax, zoom));
}

void CafeMusicPlayer::PlaySampleMusic(int song) {
  const MusicData* music = DataSet::Music.Find(song);
  // An unknown song leaves the café's music and the current preview as they were.
  if (!music) return;
  if (auto* sound = AudioManager::Instance()) sound->BGM_Play(music->FileName);
  musicEnable = false;
  m_nowPlayMusicIndex = song;
}

void CafeMusicPlayer::StopSampleMusic() {
  if (auto* sound = AudioManager::Instance()) sound->BGM_Stop();
  musicEnable = true;
  m_nowPlayMusicIndex = kNoPreview;
}

float CafeMusicPlayer::mixerBGMCafeVolume() const { return GetMixerLevel(kVolumeParameter); }
void CafeMusicPlayer::mixerBGMCafeVolume(float level) { SetMixerLevel(kVolumeParameter, level); }

const MusicalInstrumentData* CafeMusicPlayer::GetMusicalInstrumentData(int song, int instrument) {
  return MusicalInstrumentDataSet::Find(song, instrument);
}

const StageEffectTimingData* CafeMusicPlayer::GetStageEffectTimingData(int song) {
  return FirstRow(DataSet::EffectTiming, [&](const auto& row) { return row.GroupID == song; });
}

const StageEffectPosData* CafeMusicPlayer::GetStageEffectPosData(int place, int effect) {
  return FirstRow(DataSet::EffectPos,
                  [&](const auto& row) { return row.GroupID == place && row.StageEffectID == effect; });
}

}  // namespace Qb::Kivo
