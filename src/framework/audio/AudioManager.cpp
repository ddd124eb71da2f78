/*
 * Plays sound effects on a pool of channels and background music on a single source. Clips come
 * from two caches, often later than the request, so the callbacks check what is still wanted
 * before they play. Music is driven by the current name, the next name and two fade flags:
 * BGM_Play sets them, BGM_Update moves the volume and MoveToNextTrack hands over to the waiting
 * track. OnCreate has to make the sources before anything else is called.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"

namespace Qb::Kivo {
namespace {

Mixer& TheMixer() { return Audio::Current().GetMixer(); }
bool IsNoSound(std::string_view name) { return name.empty() || name == "none"; }
// The text may stand anywhere in the name: "bgm012_ab" loops, while "jingle_a" plays once.
bool IsLoopingTrack(std::string_view name) { return name.find("bgm") != name.npos; }

}  // namespace

// A parameter that the mixer does not know counts as 0 decibels, the unchanged level.
float GetMixerLevel(std::string_view parameter) { return FromDecibels(TheMixer().Parameter(parameter).value_or(0)); }
void SetMixerLevel(std::string_view parameter, float level) { TheMixer().SetParameter(parameter, ToDecibels(level)); }

void PlaySe(const std::string& name) {
  if (auto* manager = AudioManager::Instance()) manager->SE_Play(name);
}

void AudioManager::OnCreate() {
  if (!CheckInstance()) return;
  Node* tagged = World::Current().FindByTag(kAudioObjectTag);
  Node& holder = tagged ? *tagged : GetNode();
  m_bgm_source = &holder.Add<AudioSource>(&TheMixer().Group(SelfData.mixerGroupBGM));
  m_bgm_source->SetLoop(true);
  const MixerGroup& effects = TheMixer().Group(SelfData.mixerGroupSE);
  for (int i = 0; i < SelfData.m_se_channelCount; ++i) m_se_source_list.push_back(&holder.Add<AudioSource>(&effects));

  // The stored settings are applied last, since the volume and mute calls write to the sources
  // made above.
  mixerMasterVolume(SelfData.m_mixerMasterVolume);
  mixerBGMVolume(SelfData.m_mixerBGMVolume);
  mixerSEVolume(SelfData.m_mixerSEVolume);
  UpdateVolume();
  BGM_SetMute(SelfData.m_bgm_mute);
  SE_SetMute(SelfData.m_se_mute);
}

// --- Sound effects

void AudioManager::SE_Play(const std::string& name) {
  if (IsNoSound(name)) return;
  m_se_dic.Load(name, SelfData.m_se_loadMaxCount,
                Guard([this](std::shared_ptr<AudioClip> clip) { PlayOnFreeChannel(std::move(clip), false); }));
}

void AudioManager::SE_PlayLoop(const std::string& name) {
  if (IsNoSound(name)) return;
  // The name stays here until its clip arrives. SE_StopLoop empties the set, so a loop that is
  // stopped while loading never starts.
  loopsLoading.insert(name);
  m_se_dic.Load(name, SelfData.m_se_loadMaxCount, Guard([this, name](std::shared_ptr<AudioClip> clip) {
                  // The clip is tested first: a repeated request during the load gets none at once
                  // and must leave the name for the first request's callback. The erase then
                  // succeeds once, so only one loop starts.
                  if (clip && loopsLoading.erase(name)) PlayOnFreeChannel(std::move(clip), true);
                }));
}

void AudioManager::PlayOnFreeChannel(std::shared_ptr<AudioClip> clip, bool loop) {
  const auto channel = std::ranges::find(m_se_source_list, false, &AudioSource::IsPlaying);
  // When all channels are busy the new sound is dropped; no playing sound is cut off for it.
  if (!clip || channel == m_se_source_list.end()) return;
  (*channel)->SetClip(std::move(clip));
  (*channel)->SetLoop(loop);
  (*channel)->Play();
}

void AudioManager::SE_StopLoop() {
  loopsLoading.clear();
  for (AudioSource* channel : m_se_source_list) {
    if (!channel->Loops()) continue;
    channel->SetClip(nullptr);
    channel->SetLoop(false);
  }
}

void AudioManager::SE_AllStop() {
  SE_StopLoop();
  for (AudioSource* channel : m_se_source_list) channel->Stop();
  SE_Reset();
}

bool AudioManager::IsPlayingSe(std::string_view name) const {
  return std::ranges::any_of(m_se_source_list, [&](const AudioSource* channel) {
    // The playing test comes first because an idle channel may have no clip to ask for its name.
    return channel->IsPlaying() && channel->Clip()->Name() == name;
  });
}

void AudioManager::SE_Load(std::span<const std::string> names, bool reset) {
  m_se_dic.LoadAll(names, SelfData.m_se_loadMaxCount, reset);
}

// --- Background music

void AudioManager::BGM_Play(std::string name, float fadeInSpeed, float fadeOutSpeed) {
  if (IsNoSound(name)) return;
  const bool sounding = m_bgm_source->IsPlaying();
  if (sounding && name == m_bgm_now_play_name) {
    // The last request wins: a track on its way out comes back.
    m_bgm_next_play_name.clear();
    // A fade-in goes on from the volume that the fade-out had reached. If no fade-out was running,
    // the track is left as it is.
    if (std::exchange(m_bgm_now_fade_out, false) && !BeginFadeIn(fadeInSpeed)) m_bgm_source->SetVolume(FullBgmLevel());
    return;
  }
  if (IsLoopingTrack(name)) m_bgm_preview_play_name = m_bgm_now_play_name;
  if (sounding) {
    // The name has to be stored before the fade-out call, which moves on to it at once when fading
    // is off or the speed is 0. A further request during the fade replaces it.
    m_bgm_next_play_name = std::move(name);
    BGM_FadeOut(fadeOutSpeed < 0 ? SelfData.m_bgm_playFadeOutSpeedOld : fadeOutSpeed, fadeInSpeed);
    return;
  }
  // BGM_Stop clears the current name, so the new one is set after it.
  BGM_Stop();
  m_bgm_now_play_name = name;
  m_bgm_source->SetClip(nullptr);
  m_bgm_dic.Load(name, SelfData.m_bgm_loadMaxCount, Guard([this, name, fadeInSpeed](std::shared_ptr<AudioClip> clip) {
                   // Other requests may have come during the load. After A, B and A again, the
                   // clip of A starts when it arrives, and that of B fails the name test. A stop
                   // or a fade-out in the meantime also cancels the start.
                   const bool stillWanted =
                       name == m_bgm_now_play_name && !m_bgm_now_fade_out && !m_bgm_source->IsPlaying();
                   if (clip && stillWanted) StartTrack(std::move(clip), fadeInSpeed);
                 }));
}

void AudioManager::StartTrack(std::shared_ptr<AudioClip> clip, float fadeInSpeed) {
  m_bgm_source->SetClip(std::move(clip));
  m_bgm_source->SetLoop(IsLoopingTrack(m_bgm_now_play_name));
  // The level is set before Play, so a track that fades in starts silent.
  m_bgm_source->SetVolume(BeginFadeIn(fadeInSpeed) ? 0 : FullBgmLevel());
  m_bgm_source->Play();
}

bool AudioManager::BeginFadeIn(float speed) {
  // A negative speed selects the setting, and 0 means no fade-in. The result is both kept as the
  // flag and returned, so callers know whether to set the full level themselves.
  m_bgm_now_fade_in_speed = speed < 0 ? SelfData.m_bgm_playFadeInSpeed : speed;
  return m_bgm_now_fade_in = SelfData.m_bgm_playFadeIn && m_bgm_now_fade_in_speed > 0;
}

void AudioManager::BGM_FadeOut(float fadeOutSpeed, float fadeInSpeed) {
  if (fadeOutSpeed < 0) fadeOutSpeed = SelfData.m_bgm_playFadeOutSpeedNow;
  // A speed of 0 would never bring the volume down, so it counts as no fade.
  if (!SelfData.m_bgm_playFadeOut || fadeOutSpeed == 0) return MoveToNextTrack(fadeInSpeed, fadeOutSpeed);
  m_bgm_now_fade_in = false;
  m_bgm_now_fade_out = true;
  m_bgm_now_fade_out_speed = fadeOutSpeed;
  // The next track's fade-in speed waits here until BGM_Update finds the fade-out finished.
  m_bgm_now_fade_in_speed = fadeInSpeed;
}

void AudioManager::MoveToNextTrack(float fadeInSpeed, float fadeOutSpeed) {
  // Copied first, because BGM_Stop clears it. With no next track the name is empty, BGM_Play
  // returns at once and the music simply ends.
  std::string next = m_bgm_next_play_name;
  BGM_Stop();
  BGM_Play(std::move(next), fadeInSpeed, fadeOutSpeed);
}

void AudioManager::BGM_Stop() {
  m_bgm_now_play_name.clear();
  m_bgm_next_play_name.clear();
  m_bgm_now_fade_in = m_bgm_now_fade_out = false;
  m_bgm_source->Stop();
  // A finished fade-out leaves the volume at zero, so the full level is restored for the next
  // track.
  m_bgm_source->SetVolume(FullBgmLevel());
}

void AudioManager::BGM_Update() {
  const auto seconds = static_cast<float>(Time::Delta());
  if (m_bgm_now_fade_in) {
    // Speeds are volume per second: at speed 0.5 a frame of 0.1 seconds adds 0.05.
    const float volume = m_bgm_source->Volume() + seconds * m_bgm_now_fade_in_speed;
    // The fade ends in the frame that reaches the full level, and the minimum below cuts off any
    // overshoot.
    m_bgm_now_fade_in = volume < FullBgmLevel();
    m_bgm_source->SetVolume(std::min(volume, FullBgmLevel()));
  } else if (m_bgm_now_fade_out) {
    m_bgm_source->SetVolume(m_bgm_source->Volume() - seconds * m_bgm_now_fade_out_speed);
    if (m_bgm_source->Volume() <= 0) MoveToNextTrack(m_bgm_now_fade_in_speed, kDefaultSpeed);
  }
}

void AudioManager::BGM_Load(std::span<const std::string> names, bool reset) {
  m_bgm_dic.LoadAll(names, SelfData.m_bgm_loadMaxCount, reset);
}

// --- Levels

void AudioManager::BGM_SetVolume(float volume) {
  mixerBGMVolume(volume);
  m_bgm_source->SetVolume(FullBgmLevel());
}

void AudioManager::SE_SetVolume(float volume) {
  mixerSEVolume(volume);
  ResetSeLevels();
}

float AudioManager::BGM_GetBgmSourceVolume() const { return m_bgm_source->Volume(); }

void AudioManager::UpdateVolume() {
  m_bgm_source->SetVolume(FullBgmLevel());
  ResetSeLevels();
}

void AudioManager::ResetSeLevels() {
  // Every channel gets the same product: a rate of 0.5 and a volume of 0.8 give 0.4.
  for (AudioSource* channel : m_se_source_list) channel->SetVolume(SelfData.m_seVolumeRate * SelfData.m_se_volume);
}

void AudioManager::BGM_SetMute(bool mute) {
  // The mute is kept apart from the volume, so a fade goes on while the music is muted.
  SelfData.m_bgm_mute = mute;
  m_bgm_source->SetMute(mute);
}

void AudioManager::SE_SetMute(bool mute) {
  SelfData.m_se_mute = mute;
  for (AudioSource* channel : m_se_source_list) channel->SetMute(mute);
}

// These values reach the mixer as given, without the decibel conversion of SetMixerLevel.
void AudioManager::mixerMasterPitch(float value) { TheMixer().SetParameter("MasterPitch", value); }
void AudioManager::mixerBGMPitch(float value) { TheMixer().SetParameter("BGMPitch", value); }
void AudioManager::mixerSEPitch(float value) { TheMixer().SetParameter("SEPitch", value); }
void AudioManager::mixerMasterEcho(float value) { TheMixer().SetParameter("MasterEcho", value); }

}  // namespace Qb::Kivo
