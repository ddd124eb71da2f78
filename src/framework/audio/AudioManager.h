// Plays sound effects and one track of background music by name, and sets the
// mixer's levels. The café's layered music has its own player, which comes here
// only for song previews.
#pragma once

#include <set>

#include "data/names/SeNames.h"
#include "framework/audio/AudioClipCache.h"
#include "framework/managers/SettingsAssetList.h"

namespace engine {
class AudioSource;
}

namespace Qb::Kivo {

// The mixer's groups below the master. The café's music lies in BGM and the steel pan in SE.
inline constexpr std::string_view kMixerGroupBGM = "BGM";
inline constexpr std::string_view kMixerGroupSE = "SE";

// A mixer level in decibels, as a linear value from 0 to 1.
float GetMixerLevel(std::string_view parameter);
void SetMixerLevel(std::string_view parameter, float level);

struct AudioManagerObject : DataAsset {
  int m_se_channelCount = 10;
  bool m_bgm_mute = false;
  float m_bgm_volume = 1;
  bool m_se_mute = false;
  float m_se_volume = 1;
  float m_bgmVolumeRate = 1;
  float m_seVolumeRate = 1;
  std::string_view mixerGroupBGM = kMixerGroupBGM;
  std::string_view mixerGroupSE = kMixerGroupSE;
  float m_mixerMasterVolume = 1;
  float m_mixerBGMVolume = 1;
  float m_mixerSEVolume = 1;
  // Speeds are volume a second.
  bool m_bgm_playFadeIn = true;
  float m_bgm_playFadeInSpeed = 0.5f;
  bool m_bgm_playFadeOut = true;
  float m_bgm_playFadeOutSpeedNow = 0.5f;  // of BGM_FadeOut
  float m_bgm_playFadeOutSpeedOld = 0.9f;  // of a track that another replaces
  int m_bgm_loadMaxCount = 1;
  int m_se_loadMaxCount = 64;  // room for all, so that a sound that a screen waits for is never evicted
};

class AudioManager : public SingletonComponent<AudioManager> {
 public:
  static constexpr std::string_view kAudioObjectTag = "AudioObject";  // of the node that gets the channels
  static constexpr float kDefaultSpeed = -1;

  AudioManagerObject SelfData;
  bool m_vibration = true;

  // --- Sound effects. One is dropped when every channel is busy, or when an earlier request is still loading it.

  void SE_Play(const std::string& name);
  void SE_PlayLoop(const std::string& name);
  void SE_StopLoop();  // also a loop that is still loading
  void SE_AllStop();
  bool IsPlayingSe(std::string_view name) const;
  bool IsLoadedSe(std::string_view name) const { return m_se_dic.Clip(name) != nullptr; }

  void SE_Load(std::span<const std::string> names, bool reset);
  void SE_SetLoadMaxCount(int count) { SelfData.m_se_loadMaxCount = count; }
  void SE_Delete(int count) { m_se_dic.MakeRoom(count, SelfData.m_se_loadMaxCount); }
  void SE_Reset() { m_se_dic.Clear(); }
  // Effects need no set-up or per-frame work of their own.
  void SE_Initialize() {}
  void SE_Update() {}

  // --- Background music. Only names that contain "bgm" loop.

  void BGM_Play(std::string name, float fadeInSpeed = kDefaultSpeed, float fadeOutSpeed = kDefaultSpeed);
  void BGM_FadeOut(float fadeOutSpeed = kDefaultSpeed, float fadeInSpeed = kDefaultSpeed);
  void BGM_Stop();  // also cancels a load, a fade and a queued track
  bool BGM_isStop() const { return m_bgm_now_play_name.empty(); }
  bool IsLoadedBgm(std::string_view name) const { return m_bgm_dic.Clip(name) != nullptr; }

  void BGM_PreviewPlay() { BGM_Play(m_bgm_preview_play_name); }
  void BGM_TempSave() { m_bgm_tempsave_play_name = m_bgm_now_play_name; }
  void BGM_TempSavePlay() { BGM_Play(m_bgm_tempsave_play_name); }
  void BGM_Load(std::span<const std::string> names, bool reset);
  void BGM_SetLoadMaxCount(int count) { SelfData.m_bgm_loadMaxCount = count; }
  void BGM_Delete(int count) { m_bgm_dic.MakeRoom(count, SelfData.m_bgm_loadMaxCount); }
  void BGM_Reset() { m_bgm_dic.Clear(); }

  // --- Levels, linear from 0 to 1

  void BGM_SetVolume(float volume);
  void SE_SetVolume(float volume);
  float BGM_GetVolume() const { return mixerBGMVolume(); }
  float SE_GetVolume() const { return mixerSEVolume(); }
  float BGM_GetBgmSourceVolume() const;
  void UpdateVolume();  // puts every channel back to its full level

  void BGM_SetMute(bool mute);
  void SE_SetMute(bool mute);
  bool BGM_CheckMute() const { return SelfData.m_bgm_mute; }
  bool SE_CheckMute() const { return SelfData.m_se_mute; }

  float mixerMasterVolume() const { return GetMixerLevel("MasterVolume"); }
  float mixerBGMVolume() const { return GetMixerLevel("BGMVolume"); }
  float mixerSEVolume() const { return GetMixerLevel("SEVolume"); }
  void mixerMasterVolume(float level) { SetMixerLevel("MasterVolume", level); }
  void mixerBGMVolume(float level) { SetMixerLevel("BGMVolume", level); }
  void mixerSEVolume(float level) { SetMixerLevel("SEVolume", level); }
  void mixerMasterPitch(float value);
  void mixerBGMPitch(float value);
  void mixerSEPitch(float value);
  void mixerMasterEcho(float value);

  // A desktop cannot vibrate, whatever m_vibration says.
  void Vibrate() {}

  void OnCreate() override;
  void OnUpdate() override { BGM_Update(); }

 private:
  float FullBgmLevel() const { return SelfData.m_bgmVolumeRate * SelfData.m_bgm_volume; }
  void ResetSeLevels();
  void PlayOnFreeChannel(std::shared_ptr<AudioClip> clip, bool loop);
  void StartTrack(std::shared_ptr<AudioClip> clip, float fadeInSpeed);
  bool BeginFadeIn(float speed);
  void MoveToNextTrack(float fadeInSpeed, float fadeOutSpeed);
  void BGM_Update();

  AudioSource* m_bgm_source = nullptr;
  std::vector<AudioSource*> m_se_source_list;
  AudioClipCache m_bgm_dic;
  AudioClipCache m_se_dic;
  std::set<std::string> loopsLoading;

  std::string m_bgm_now_play_name;
  std::string m_bgm_next_play_name;     // starts when the running fade-out ends
  std::string m_bgm_preview_play_name;  // what was current when the last looping track was asked for
  std::string m_bgm_tempsave_play_name;
  bool m_bgm_now_fade_in = false;
  bool m_bgm_now_fade_out = false;
  float m_bgm_now_fade_in_speed = 0;
  float m_bgm_now_fade_out_speed = 0;
};

// Plays a sound effect, if there is a sound manager: PlaySe(SeNames::se02_kettei).
void PlaySe(const std::string& name);

}  // namespace Qb::Kivo
