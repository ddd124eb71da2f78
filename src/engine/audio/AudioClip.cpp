/*
 * Turns an encoded sound into 16-bit samples in an OpenAL buffer, with libsndfile reading from
 * memory. Load wraps the bundle in a function that yields the encoded bytes; Decode calls it once
 * and then leaves it with the clip, so that ReadSamples can fetch and decode again. A clip reports
 * its decoded size to the device when it is made and again when it goes, so the device must be
 * open before the first clip is made.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.hh>

#include <algorithm>
#include <cstring>

#include "engine/assets/Bundle.h"
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// A sound file that lies in memory.
class MemorySound {
 public:
  explicit MemorySound(std::span<const uint8_t> bytes) : bytes(bytes), file(access, this) {}
  SndfileHandle* operator->() { return &file; }

 private:
  static MemorySound& Of(void* self) { return *static_cast<MemorySound*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    // From the end of 100 bytes, an offset of -10 gives 90. The clamp keeps the position within
    // the bytes, so the count in Read cannot turn negative.
    const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
    return Of(self).position = std::clamp<sf_count_t>(base + offset, 0, Length(self));
  }

  static sf_count_t Read(void* out, sf_count_t count, void* self) {
    count = std::min(count, Length(self) - Tell(self));
    if (count > 0) std::memcpy(out, Of(self).bytes.data() + Tell(self), count);
    Of(self).position += count;
    return count;
  }

  std::span<const uint8_t> bytes;
  sf_count_t position = 0;
  SF_VIRTUAL_IO access{Length, Seek, Read, nullptr, Tell};
  // Last, because opening the file already calls back into the bytes, the position and the table
  // above.
  SndfileHandle file;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(Bundle& bundle, std::string_view name) {
  // The clip keeps this function, and with it the bundle, for as long as it may have to read
  // again.
  return Decode(std::string(name), [bundle = bundle.shared_from_this(), name = std::string(name)] {
    return bundle->Bytes(name, AssetKind::Audio);
  });
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, EncodedSource source) {
  const auto encoded = source();
  if (encoded.empty()) return nullptr;
  MemorySound sound(encoded);
  if (sound->error() || sound->channels() > 2) return nullptr;

  // Through floats, because Vorbis can overshoot full scale and the library's own conversion would wrap round.
  constexpr float kFullScale = 32767;
  std::vector<int16_t> samples;
  // libsndfile gives SF_COUNT_MAX when the length is unknown; then the vector grows block by
  // block.
  if (sound->frames() != SF_COUNT_MAX) samples.reserve(sound->frames() * sound->channels());
  std::array<float, 8192> block;
  // The count is in samples, not frames. 8192 divides by one and two channels, so a full block
  // ends on a whole frame.
  while (const auto count = sound->read(block.data(), block.size())) {
    const size_t first = samples.size();
    samples.resize(first + count);
    std::transform(block.begin(), block.begin() + count, samples.begin() + first,
                   [](float value) { return static_cast<int16_t>(std::clamp(value, -1.f, 1.f) * kFullScale); });
  }
  if (samples.empty()) return nullptr;

  auto clip = std::make_shared<AudioClip>(std::move(name), samples, sound->channels(), sound->samplerate());
  clip->encoded = std::move(source);
  return clip;
}

AudioClip::AudioClip(std::string name, std::span<const int16_t> interleaved, int channels, int sampleRate)
    : name(std::move(name)),
      channels(channels),
      sampleRate(sampleRate),
      frames(std::ssize(interleaved) / channels),
      device(AudioDevice::Shared()) {
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, interleaved.data(),
               static_cast<ALsizei>(DecodedBytes()), sampleRate);
  device.lock()->NoteDecoded(DecodedBytes());
}

AudioClip::~AudioClip() {
  const auto owner = device.lock();
  // The buffers went with the device, so there is nothing left to delete or count.
  if (!owner) return;
  alDeleteBuffers(1, &buffer);
  owner->NoteReleased(DecodedBytes());
}

void AudioClip::ReadSamples(int64_t firstFrame, std::span<float> out) const {
  std::vector<float> interleaved(out.size() * channels);
  // Held in a local because the sound only views these bytes.
  const auto bytes = encoded();
  MemorySound sound(bytes);
  if (!sound->error() && sound->seek(firstFrame, SEEK_SET) >= 0) sound->readf(interleaved.data(), std::ssize(out));
  // Whatever was not decoded, past the end or after a failed seek, is still zero from the vector.
  for (size_t i = 0; i < out.size(); ++i) out[i] = interleaved[i * channels];
}

}  // namespace engine
