// The engine's sound: a mixer that renders only when it is pulled, and the audio
// clock, which counts what has been rendered. The sound device pulls it from its
// own thread; without a device the frame step does.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/audio/AudioEffects.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioDevice;
class AudioSource;

class Audio {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // Throws std::runtime_error when the mixer cannot be set up. It must outlive the world and the assets.
  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  static Audio& Current() { return *current; }

  // Fills `interleaved` and moves the clock on by as much. Any thread.
  void Render(std::span<float> interleaved);

  // Once a frame, before the updates: takes the clock and every playback position at one instant, and passes on
  // changed levels and positions.
  void Step();

  // Seconds, as of the last Step.
  double Clock() const { return static_cast<double>(clockFrames) / kSampleRate; }

  // True once after a clip was decoded while decoded sound is over its memory budget.
  bool TakeLowMemory();

  Mixer& GetMixer() { return mixer; }

  Vec3 listener{0};                         // where positional sources are heard from
  std::optional<ReverbEffect> sceneReverb;  // for positional sources

 private:
  friend class AudioSource;

  static inline Audio* current = nullptr;

  std::shared_ptr<AudioDevice> device;
  Mixer mixer;
  std::vector<AudioSource*> sources;
  int64_t clockFrames = 0;
};

}  // namespace engine
