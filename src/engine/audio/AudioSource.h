// The components that make sound and hear it. A source plays one clip at a time
// into a mixer group, at once or from an exact moment of the audio clock, and
// stops when it is switched off.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace engine {

class Voice;

// Fills a zeroed buffer of interleaved samples. It runs on the audio thread.
using AudioGenerator = std::function<void(std::span<float> samples, int channels)>;

class AudioSource : public Component {
 public:
  // Without a group it plays into the master.
  explicit AudioSource(const MixerGroup* group = nullptr);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  // Another clip, or none, stops the source.
  void SetClip(std::shared_ptr<AudioClip> value);
  // Played instead of the clip, without end, until Stop.
  void SetGenerator(AudioGenerator generator, int sampleRate);

  // Both start from the beginning, and do nothing without a clip or generator or while switched off.
  void Play();
  // What is sounding goes on until then. A moment that has passed means now.
  void PlayAt(double clockSeconds);
  void Stop();

  // Also true while it waits for its start.
  bool IsPlaying() const { return playing; }
  // Seconds into the clip as of this frame's audio clock: 0 until the start, and falling only at the loop.
  double PlaybackTime() const { return playbackTime; }
  // Seconds until a scheduled start, else 0.
  double TimeUntilStart() const;
  // What the source is about to sound, for meters.
  void ReadOutput(std::span<float> samples) const;

  bool Loops() const { return loops; }
  void SetLoop(bool value);
  bool IsMuted() const { return muted; }
  void SetMute(bool value);
  float Volume() const { return volume; }
  void SetVolume(float value);  // clamped to 0..1

  // These take effect at the next frame or start.
  const MixerGroup* group;
  bool positional = false;  // full level within minDistance of the listener, minDistance / distance beyond it
  float minDistance = 1;
  std::optional<ReverbEffect> reverb;
  std::optional<ChorusEffect> chorus;
  std::optional<EchoEffect> echo;

  void OnDisable() override { Stop(); }

 private:
  friend class Audio;

  void Start(std::optional<int64_t> clockFrame);
  void Synchronise();
  void PassOnSettings();

  Audio& audio;
  std::unique_ptr<Voice> voice;
  std::shared_ptr<AudioClip> clip;
  int64_t startFrame = 0;
  double playbackTime = 0;
  float volume = 1;
  bool playing = false;
  bool loops = false;
  bool muted = false;
};

// Positional sources are heard from this node.
class AudioListener : public Component {
 public:
  Phase UpdatePhase() const override { return Phase::Last; }
  void OnLateUpdate() override { Audio::Current().listener = GetNode().WorldPosition(); }
};

// While it runs, positional sources reverberate.
class SceneReverb : public Component {
 public:
  explicit SceneReverb(ReverbEffect effect = {}) : effect(effect) {}
  void OnEnable() override { Audio::Current().sceneReverb = effect; }
  void OnDisable() override { Audio::Current().sceneReverb.reset(); }

 private:
  ReverbEffect effect;
};

}  // namespace engine
