// The OpenAL side of the engine's sound, private to this folder: a loopback device
// and the voices on it. One lock keeps the main thread and the rendering thread
// apart; a render call is split wherever a voice is due, so it starts on its sample.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Limiter.h"

namespace engine {

// A running effect. Voices that ask for the same settings share one.
class EffectSlot {
 public:
  explicit EffectSlot(const AudioEffect& effect);
  ~EffectSlot();
  EffectSlot(const EffectSlot&) = delete;
  EffectSlot& operator=(const EffectSlot&) = delete;

  const AudioEffect effect;
  ALuint Id() const { return slot; }

 private:
  ALuint slot = 0;
};

class AudioDevice {
 public:
  static std::shared_ptr<AudioDevice> Open();
  static std::weak_ptr<AudioDevice> Shared() { return shared; }

  AudioDevice();
  ~AudioDevice();

  [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex); }
  void Render(std::span<float> interleaved);
  int64_t RenderedFrames() const { return rendered; }

  void NoteDecoded(size_t bytes);
  void NoteReleased(size_t bytes) { decodedBytes -= bytes; }
  bool TakeLowMemory() { return lowMemory.exchange(false); }

 private:
  friend class Voice;

  float MeasureCentreGain();
  std::shared_ptr<EffectSlot> SlotFor(const AudioEffect& effect);

  static inline std::weak_ptr<AudioDevice> shared;

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::recursive_mutex mutex;
  std::vector<Voice*> voices;
  std::vector<std::weak_ptr<EffectSlot>> slots;
  Limiter limiter{Audio::kChannels};
  int64_t rendered = 0;
  float centreGain = 1;  // what the panner makes of a mono sound in the middle
  std::atomic<size_t> decodedBytes = 0;
  std::atomic<bool> lowMemory = false;
};

class Voice {
 public:
  enum Send { kReverbSend, kChorusSend, kEchoSend, kSceneSend, kSendCount };
  static constexpr int kGeneratorFrames = 512;

  struct Settings {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 left to 1 right
    bool loops = false;
    std::array<std::optional<AudioEffect>, kSendCount> sends;
    bool operator==(const Settings&) const = default;
  };

  explicit Voice(AudioDevice& device);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // Only while stopped. The caller keeps the clip alive.
  void SetClip(const AudioClip* clip);
  void SetGenerator(AudioGenerator value, int sampleRate);
  bool HasSound() const { return hasClip || generator; }

  void Apply(const Settings& settings);
  void StartAt(int64_t clockFrame);
  void Stop();

  // With the device locked.
  bool IsBusy() const;
  int Position() const;  // in frames of the clip

 private:
  friend class AudioDevice;

  void Begin();
  void Refill();
  void Generate(ALuint buffer);
  ALint Query(ALenum what) const;

  AudioDevice& device;
  ALuint source = 0;
  std::optional<Settings> applied;
  std::array<std::shared_ptr<EffectSlot>, kSendCount> slots;
  std::optional<int64_t> due;
  bool hasClip = false;
  bool isMono = false;

  AudioGenerator generator;
  int generatorRate = 0;
  bool generating = false;
  std::array<ALuint, 3> generatorBuffers{};
};

}  // namespace engine
