/*
 * Drives one OpenAL source, which plays either a whole clip or a queue of buffers that a generator
 * fills. SetClip and SetGenerator choose between the two, Apply passes on the settings, and
 * StartAt only notes a due time. Begin does the actual start; after it, Refill has to run often
 * enough to keep a generator's queue from running dry.
 */
#include "engine/audio/AudioDevice.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kMaxGain = 4;  // room for making up the pan law
constexpr float kLowestPitch = 0.01f;

}  // namespace

Voice::Voice(AudioDevice& device) : device(device) {
  const auto lock = device.Lock();
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  alSourcef(source, AL_MAX_GAIN, kMaxGain);
  device.voices.push_back(this);
}

Voice::~Voice() {
  const auto lock = device.Lock();
  std::erase(device.voices, this);
  // The source goes first, since OpenAL refuses to delete buffers that are still attached to one.
  alDeleteSources(1, &source);
  if (generatorBuffers[0]) alDeleteBuffers(generatorBuffers.size(), generatorBuffers.data());
  slots = {};
}

void Voice::SetClip(const AudioClip* clip) {
  const auto lock = device.Lock();
  generator = nullptr;
  hasClip = clip != nullptr;
  isMono = clip && clip->Channels() == 1;
  // What Apply sends depends on hasClip and isMono, so its next call must not be skipped as
  // unchanged.
  applied.reset();
  alSourcei(source, AL_BUFFER, clip ? static_cast<ALint>(clip->buffer) : AL_NONE);
}

void Voice::SetGenerator(AudioGenerator value, int sampleRate) {
  const auto lock = device.Lock();
  // Comes first because it clears the generator. It locks again, so the lock must let one thread
  // in twice.
  SetClip(nullptr);
  if (!generatorBuffers[0]) alGenBuffers(generatorBuffers.size(), generatorBuffers.data());
  generator = std::move(value);
  generatorRate = sampleRate;
}

void Voice::Apply(const Settings& settings) {
  if (applied == settings) return;
  const auto lock = device.Lock();
  applied = settings;
  // A mono clip in the middle keeps its power, half of it on each side, as it was measured when it was made.
  alSourcef(source, AL_GAIN,
            isMono ? settings.gain * std::numbers::sqrt2_v<float> / 2 / device.centreGain : settings.gain);
  alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
  // A looping source never marks its queued buffers as processed, which would leave Refill nothing
  // to fill.
  alSourcei(source, AL_LOOPING, settings.loops && hasClip);
  // The speakers stand 30 degrees to each side, where the sine is one half.
  const float side = settings.pan / 2;
  alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));

  for (int send = 0; send < kSendCount; ++send) {
    auto slot = settings.sends[send] ? device.SlotFor(*settings.sends[send]) : nullptr;
    if (slot == slots[send]) continue;
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, slot ? static_cast<ALint>(slot->Id()) : AL_EFFECTSLOT_NULL, send,
               AL_FILTER_NULL);
    slots[send] = std::move(slot);
  }
}

void Voice::StartAt(int64_t clockFrame) {
  const auto lock = device.Lock();
  due = clockFrame;
}

void Voice::Stop() {
  const auto lock = device.Lock();
  due.reset();
  generating = false;
  alSourceStop(source);
}

// A generator keeps the voice busy even when its source has run dry and stopped, until Stop is
// called.
bool Voice::IsBusy() const { return due || generating || Query(AL_SOURCE_STATE) == AL_PLAYING; }
int Voice::Position() const { return due ? 0 : Query(AL_SAMPLE_OFFSET); }

void Voice::Begin() {
  Stop();
  if (generator) {
    // Drops the buffers queued by an earlier run, so that Generate can fill and queue them afresh.
    alSourcei(source, AL_BUFFER, AL_NONE);
    for (const ALuint buffer : generatorBuffers) Generate(buffer);
    generating = true;
  }
  alSourcePlay(source);
}

void Voice::Refill() {
  for (ALint used = Query(AL_BUFFERS_PROCESSED); used > 0; --used) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    Generate(buffer);
  }
  if (Query(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source);
}

void Voice::Generate(ALuint buffer) {
  // Zeroed, so that whatever the generator leaves unwritten is silence.
  std::array<float, kGeneratorFrames * Audio::kChannels> samples{};
  generator(samples, Audio::kChannels);
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), sizeof samples, generatorRate);
  alSourceQueueBuffers(source, 1, &buffer);
}

ALint Voice::Query(ALenum what) const {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace engine
