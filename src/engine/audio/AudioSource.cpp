/*
 * Keeps the playback state of a source and drives its voice. Play and PlayAt go through Start,
 * which hands over the settings and the start frame under one device lock. After that, Synchronise
 * reads back each frame whether the voice is still busy and where it is, and passes the settings
 * on again. A source registers with the current Audio, which must exist first and outlive it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// A source straight to one side of the listener is this far towards that speaker.
constexpr float kWidestPan = 0.5f;

template <class Effect>
std::optional<AudioEffect> AsSend(const std::optional<Effect>& effect) {
  return effect ? std::optional<AudioEffect>(*effect) : std::nullopt;
}

}  // namespace

AudioSource::AudioSource(const MixerGroup* group)
    : group(group ? group : &Audio::Current().mixer.Group(Mixer::kMaster)),
      audio(Audio::Current()),
      voice(std::make_unique<Voice>(*audio.device)) {
  audio.sources.push_back(this);
}

AudioSource::~AudioSource() {
  std::erase(audio.sources, this);
  voice.reset();  // before the clip that it may be playing
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  if (value == clip) return;
  // The voice takes a clip only while stopped. The old clip is held until the voice has the new
  // one.
  Stop();
  voice->SetClip(value.get());
  clip = std::move(value);
}

void AudioSource::SetGenerator(AudioGenerator generator, int sampleRate) {
  SetClip(nullptr);
  // SetClip returns early when there was no clip, so a generator that is still running is stopped
  // here.
  Stop();
  voice->SetGenerator(std::move(generator), sampleRate);
}

void AudioSource::Play() { Start(std::nullopt); }
// 1.5 seconds becomes frame 66150.
void AudioSource::PlayAt(double clockSeconds) { Start(std::llround(clockSeconds * Audio::kSampleRate)); }

void AudioSource::Start(std::optional<int64_t> clockFrame) {
  if (!IsRunning() || !voice->HasSound()) return;
  // Set before PassOnSettings, which does nothing for a source that is not playing.
  playing = true;
  playbackTime = 0;
  // Frame 0 has been reached whenever this runs, so it means now.
  startFrame = clockFrame.value_or(0);
  const auto lock = audio.device->Lock();
  PassOnSettings();
  voice->StartAt(startFrame);
}

void AudioSource::Stop() {
  voice->Stop();
  playing = false;
  playbackTime = 0;
}

double AudioSource::TimeUntilStart() const {
  return playing ? static_cast<double>(std::max<int64_t>(0, startFrame - audio.clockFrames)) / Audio::kSampleRate : 0;
}

void AudioSource::ReadOutput(std::span<float> samples) const {
  std::ranges::fill(samples, 0.f);
  if (!clip || !playing || muted || TimeUntilStart() > 0) return;
  clip->ReadSamples(std::llround(playbackTime * clip->SampleRate()), samples);
  for (float& sample : samples) sample *= volume;
}

void AudioSource::SetLoop(bool value) {
  loops = value;
  PassOnSettings();
}

void AudioSource::SetMute(bool value) {
  muted = value;
  PassOnSettings();
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  PassOnSettings();
}

void AudioSource::Synchronise() {
  if (!playing) return;
  playing = voice->IsBusy();
  // A generator has no clip to be timed against and stays at 0.
  playbackTime = playing && clip ? static_cast<double>(voice->Position()) / clip->SampleRate() : 0;
  PassOnSettings();
}

void AudioSource::PassOnSettings() {
  if (!playing) return;
  Voice::Settings settings{
      .gain = muted ? 0 : volume * group->TotalGain(), .pitch = group->TotalPitch(), .loops = loops};
  settings.sends = {AsSend(reverb), AsSend(chorus), AsSend(echo)};
  // The source's own echo wins over the group's.
  if (!echo && group->TotalEcho() > 0)
    settings.sends[Voice::kEchoSend] = EchoEffect{.wet = Clamp01(group->TotalEcho())};
  if (positional) {
    const Vec3 away = GetNode().WorldPosition() - audio.listener;
    const float distance = glm::length(away);
    // With minDistance 2, a source 8 away plays at a quarter of its level.
    if (distance > minDistance) settings.gain *= minDistance / distance;
    // For an offset of (3, 0, 4) the distance is 5 and the pan 0.5 * 3 / 5 = 0.3. At distance 0
    // there is no direction, and the pan stays in the middle.
    if (distance > 0) settings.pan = kWidestPan * away.x / distance;
    settings.sends[Voice::kSceneSend] = AsSend(audio.sceneReverb);
  }
  voice->Apply(settings);
}

}  // namespace engine
