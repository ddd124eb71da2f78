/*
 * Turns touches on the pan into key numbers, plays the matching notes and times the sparrow's
 * poses with a countdown. SetMusicalInstrumentPlayerData has to run before MyUpdate handles
 * touches, because PlaySE looks notes up in the table that it fills. Within a frame the touches
 * come before the countdown, so a new note restarts the timer before it is checked.
 */
#include "game/music/MusicalInstrumentPlayer.h"

#include <fmt/format.h>

#include "engine/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "framework/audio/AudioManager.h"
#include "framework/util/Arrays.h"
#include "game/anim/Qb_XmlAnim_Ctrl.h"
#include "game/music/CafeMusicPlayer.h"
#include "platform/AudioBuffers.h"

namespace Qb::Kivo {

void MusicalInstrumentPlayer::SetMusicalInstrumentPlayerData() {
  musicalInstrumentPlayerData = std::make_unique<MusicalInstrumentPlayerData>();
  LoadSteelPanData(SteelPanDataSet::SteelPanDataList);
  CloseSteelPan();
  PlayAnime(Anime_Wait);
}

void MusicalInstrumentPlayer::LoadSteelPanData(const Table<SteelPanData>& rows) {
  const MixerGroup& group = Audio::Current().GetMixer().Group("SESuzume", kMixerGroupSE);
  for (int row = 0; row < rows.Count(); ++row) {
    // Sources outlive the note table: the first opening adds one for a row, and later openings
    // reuse it.
    if (row == std::ssize(audioSourceSEList)) {
      audioSourceSEList.push_back(&GetNode().AddChild(rows[row].FileName).Add<AudioSource>(&group));
    }
    auto& note = musicalInstrumentPlayerData->seList.at(rows[row].No);
    note.Index = row;
    note.No = rows[row].No;
    note.Name = rows[row].FileName;
    note.Source = audioSourceSEList[row];
    note.Load(aaLoadSupportAudio, *note.Source);
  }
}

// May run before the pan was ever opened, hence the null check. The sources stay in their list for
// the next load.
void MusicalInstrumentPlayer::ReleaseNotes() {
  aaLoadSupportAudio.Init();
  if (musicalInstrumentPlayerData) {
    for (auto& note : musicalInstrumentPlayerData->seList) note.Clip = nullptr;
  }
  for (AudioSource* source : audioSourceSEList) {
    if (!source->IsPlaying()) source->SetClip(nullptr);
  }
}

void MusicalInstrumentPlayer::MyUpdate(const KeyCallback& keyCallback) {
  // Comes before the return, so that the level goes on gliding while the pan is closed.
  UpdateVolume();
  if (!isPlaying) return;
  for (const Touch& touch : Input::Get().Touches()) PlaySE(touch, keyCallback);

  playNowTime -= static_cast<float>(Time::Delta());
  if (playNowTime > (lastAnime == Anime_Speed2 ? playSpeed1 : playSpeed2)) return;
  playNowTime = 0;
  PlayAnime(Anime_Wait);
}

int MusicalInstrumentPlayer::GetTouchCountMax() { return Input::Get().TouchCount(); }

const Touch* MusicalInstrumentPlayer::CheckTouch(int touchIndex) {
  const auto touches = Input::Get().Touches();
  return Util::IsValidIndex(touches, touchIndex) && !touches[touchIndex].IsLifted() ? &touches[touchIndex] : nullptr;
}

std::optional<int> MusicalInstrumentPlayer::KeyAt(Vec2 fromMiddle) {
  constexpr float kFullTurn = 360;
  const float distance = glm::length(fromMiddle);
  if (distance <= kCentreRadius) return kSteelPanRingKeys;
  if (distance < kRingInnerRadius || distance > kRingOuterRadius) return std::nullopt;
  const float clockwiseFromBottom = glm::degrees(std::atan2(-fromMiddle.x, -fromMiddle.y)) + kFullTurn;
  // Half a key is added so that a key's middle, not its edge, lies on its angle. Straight left is
  // 90 + 360 = 450 degrees, and 465 / 30 gives 15, three keys clockwise from the bottom.
  return static_cast<int>((clockwiseFromBottom + kDegreesPerKey / 2) / kDegreesPerKey) % kSteelPanRingKeys;
}

void MusicalInstrumentPlayer::PlaySE(const Touch& touch, const KeyCallback& keyCallback) {
  const auto key = touch.IsLifted() ? std::nullopt : KeyAt(ScreenToLocal(*rtSteelPan, touch.position));
  if (!key) {
    // Forgetting the finger lets the same key sound again when the finger comes back to it.
    prevButtonIndices.erase(touch.fingerId);
    return;
  }
  const auto [held, isNew] = prevButtonIndices.try_emplace(touch.fingerId, *key);
  const bool slid = std::exchange(held->second, *key) != *key;
  // A held finger is silent until it slides to another key. A touch that has just begun sounds
  // even if its id is still recorded on that key.
  if (!isNew && !slid && touch.phase != TouchPhase::Began) return;

  musicalInstrumentPlayerData->seList[*key + (octaveUpEnable ? kSteelPanKeys : 0)].Source->Play();
  PlayAnimeAuto(*key / (kSteelPanRingKeys / 2));
  keyCallback(*key);
}

void MusicalInstrumentPlayer::PlayAnimeAuto(int side) {
  // A single strike ends when the timer falls from 1 to 0.8, which resets it to 0. A note 0.1
  // seconds after a strike finds 0.9 and starts the fast drumming; one 0.3 seconds after finds 0
  // and gives another single strike.
  if (playNowTime >= playSpeed1) {
    PlayAnime(Anime_Speed2);
  } else if (playNowTime > 0 || lastAnime == Anime_Wait) {
    PlayAnime(side == 0 ? Anime_Speed1L : Anime_Speed1R);
  }
  playNowTime = playInitTime;
}

void MusicalInstrumentPlayer::PlayAnime(Pose pose) {
  lastAnime = pose;
  if (suzumeAnime->GetActionNumber() != pose) suzumeAnime->SetActionNumber(pose);
}

void MusicalInstrumentPlayer::RestartBGM(bool isStop) {
  if (isStop) StopBGM();
}

void MusicalInstrumentPlayer::StopBGM() {
  for (AudioSource* source : audioSourceSEList) source->Stop();
}

float MusicalInstrumentPlayer::mixerSESuzumeVolume() const { return GetMixerLevel(kVolumeParameter); }
void MusicalInstrumentPlayer::mixerSESuzumeVolume(float level) { SetMixerLevel(kVolumeParameter, level); }

const MusicalInstrumentData* MusicalInstrumentPlayer::GetMusicalInstrumentData(int song, int instrument) {
  return CafeMusicPlayer::GetMusicalInstrumentData(song, instrument);
}

void MusicalInstrumentPlayer::RefreshAudioSettingLog(Label& log) {
  log.SetText(fmt::format("buffLen:{}\nnumBuff:{}\nSampleRate:{}", platform::kAudioBufferFrames,
                          platform::kAudioBufferCount, Audio::kSampleRate));
}

}  // namespace Qb::Kivo
