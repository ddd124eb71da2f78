// A decoded sound, ready to play. A source shares the clip it plays, so a clip is
// never freed under it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;
class Bundle;

class AudioClip {
 public:
  // Gives the encoded file of a sound whenever it is read again, on any thread.
  using EncodedSource = std::function<std::vector<uint8_t>()>;

  // Both may be called on any thread while the engine's audio exists. Null when the bytes are no mono or stereo sound.
  // A clip keeps only the decoded sound; what it was decoded from is read again when asked for.
  static std::shared_ptr<AudioClip> Load(Bundle& bundle, std::string_view name);
  static std::shared_ptr<AudioClip> Decode(std::string name, EncodedSource source);

  AudioClip(std::string name, std::span<const int16_t> interleaved, int channels, int sampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name; }
  int Channels() const { return channels; }
  int SampleRate() const { return sampleRate; }
  int64_t Frames() const { return frames; }
  double Seconds() const { return static_cast<double>(frames) / sampleRate; }

  // The first channel from `firstFrame` on, zero past the end. It decodes again, so it suits meters, not playback.
  void ReadSamples(int64_t firstFrame, std::span<float> out) const;

 private:
  friend class Voice;

  size_t DecodedBytes() const { return frames * channels * sizeof(int16_t); }

  std::string name;
  int channels;
  int sampleRate;
  int64_t frames;
  EncodedSource encoded;
  std::weak_ptr<AudioDevice> device;
  unsigned buffer = 0;
};

}  // namespace engine
