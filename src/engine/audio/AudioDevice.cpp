/*
 * Sets up an OpenAL loopback context, which mixes only when it is asked to, and pulls stereo
 * floats from it. Open publishes the device in `shared` before it measures, because the test clip
 * looks for it there. Render cuts a request at the frames where voices are due, keeps generators
 * filled and sends each piece through the limiter; the frames it counts are the audio clock.
 * Effect slots are remembered weakly, so a slot ends with its last holder.
 */
#include "engine/audio/AudioDevice.h"

#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

// A five-bird café holds about 30 MiB; more means that songs have been changed.
constexpr size_t kDecodedBudget = 40 << 20;
// Short enough for a generator's queue never to run dry within one call. Clips alone are rendered in one call.
constexpr int64_t kLongestGeneratedRender = Voice::kGeneratorFrames;

// Each overload loads one kind of effect and returns its wet level, which EffectSlot sets as the
// gain of the slot.
float Configure(ALuint effect, const ReverbEffect& reverb) {
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
  alEffectf(effect, AL_REVERB_DENSITY, reverb.density);
  alEffectf(effect, AL_REVERB_DIFFUSION, reverb.diffusion);
  alEffectf(effect, AL_REVERB_GAIN, reverb.gain);
  alEffectf(effect, AL_REVERB_GAINHF, reverb.highGain);
  alEffectf(effect, AL_REVERB_DECAY_TIME, reverb.decayTime);
  alEffectf(effect, AL_REVERB_DECAY_HFRATIO, reverb.highDecayRatio);
  alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, reverb.reflectionsGain);
  alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, reverb.reflectionsDelay);
  alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, reverb.tailGain);
  alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, reverb.tailDelay);
  return reverb.wet;
}

float Configure(ALuint effect, const ChorusEffect& chorus) {
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_CHORUS);
  alEffectf(effect, AL_CHORUS_RATE, chorus.rate);
  alEffectf(effect, AL_CHORUS_DEPTH, chorus.depth);
  alEffectf(effect, AL_CHORUS_FEEDBACK, chorus.feedback);
  alEffectf(effect, AL_CHORUS_DELAY, chorus.delay);
  return chorus.wet;
}

float Configure(ALuint effect, const EchoEffect& echo) {
  alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_ECHO);
  alEffectf(effect, AL_ECHO_DELAY, echo.delay);
  alEffectf(effect, AL_ECHO_LRDELAY, echo.delay);
  alEffectf(effect, AL_ECHO_FEEDBACK, echo.feedback);
  alEffectf(effect, AL_ECHO_DAMPING, echo.damping);
  return echo.wet;
}

}  // namespace

EffectSlot::EffectSlot(const AudioEffect& effect) : effect(effect) {
  ALuint settings = 0;
  alGenEffects(1, &settings);
  const float wet = std::visit([&](const auto& kind) { return Configure(settings, kind); }, effect);
  alGenAuxiliaryEffectSlots(1, &slot);
  alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(settings));
  alAuxiliaryEffectSlotf(slot, AL_EFFECTSLOT_GAIN, wet);
  // The slot took its own copy of the settings when they were attached, so this object is no
  // longer needed.
  alDeleteEffects(1, &settings);
}

EffectSlot::~EffectSlot() { alDeleteAuxiliaryEffectSlots(1, &slot); }

std::shared_ptr<AudioDevice> AudioDevice::Open() {
  auto device = std::make_shared<AudioDevice>();
  shared = device;
  device->centreGain = device->MeasureCentreGain();
  return device;
}

AudioDevice::AudioDevice() {
  // clang-format off
  constexpr ALCint kAttributes[] = {
      ALC_FREQUENCY, Audio::kSampleRate,
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
      ALC_MAX_AUXILIARY_SENDS, Voice::kSendCount,
      ALC_HRTF_SOFT, ALC_FALSE,
      ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,  // ours is cheaper, and leaves a quiet mix untouched
      0};
  // clang-format on
  device = alcLoopbackOpenDeviceSOFT(nullptr);
  context = device ? alcCreateContext(device, kAttributes) : nullptr;
  if (!context) {
    // The destructor does not run when the constructor throws, so the device is closed here.
    if (device) alcCloseDevice(device);
    throw std::runtime_error("the sound mixer cannot be set up");
  }
  alcMakeContextCurrent(context);
  // AudioSource works out the fall with distance itself; a model here would lower the level twice.
  alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
  // The context must not be current when it is destroyed, and the device can close only once its
  // context is gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

// OpenAL's pan law differs between versions. Measuring it lets a centred mono clip sound at the level it was made at.
float AudioDevice::MeasureCentreGain() {
  constexpr int16_t kLevel = 8192;
  constexpr size_t kFrames = 256;
  // 512 frames against the 256 that are heard, so the clip cannot end before the sample that is
  // measured.
  const AudioClip level("", std::vector<int16_t>(2 * kFrames, kLevel), 1, Audio::kSampleRate);
  std::array<float, kFrames * Audio::kChannels> heard{};
  float measured = 0;
  {
    // The scope ends the voice before the second render, which therefore adds silence, and before
    // the clip it plays.
    Voice voice(*this);
    voice.SetClip(&level);
    // Full power, which a voice spreads over both sides.
    voice.Apply({.gain = std::numbers::sqrt2_v<float>});
    voice.StartAt(0);
    Render(heard);
    // The level is 8192 / 32768 = 0.25 of full scale, so a last sample of 0.25 gives 1 and one of
    // 0.2 gives 0.8. The last sample is the one furthest past the limiter's delay.
    measured = heard.back() * 32768 / kLevel;
  }
  Render(heard);  // empties the limiter's look-ahead
  // The two renders moved the clock to 512, but to everyone else it starts at zero.
  rendered = 0;
  return measured > 0 ? measured : 1;
}

void AudioDevice::Render(std::span<float> interleaved) {
  const auto lock = Lock();
  // An odd sample at the end is no whole frame and is left as it was.
  while (interleaved.size() >= Audio::kChannels) {
    int64_t frames = std::ssize(interleaved) / Audio::kChannels;
    for (Voice* voice : voices) {
      if (voice->due && *voice->due <= rendered) voice->Begin();
      // With 512 frames asked for, the clock at 1000 and a voice due at 1100, this pass renders
      // 100 frames and the next one begins the voice at exactly 1100. A due time left standing
      // after Begin would make the count zero or less, and the loop would not move on.
      if (voice->due) frames = std::min(frames, *voice->due - rendered);
      if (voice->generating) {
        voice->Refill();
        frames = std::min(frames, kLongestGeneratedRender);
      }
    }
    alcRenderSamplesSOFT(device, interleaved.data(), static_cast<ALCsizei>(frames));
    limiter.Process(interleaved.first(frames * Audio::kChannels));
    interleaved = interleaved.subspan(frames * Audio::kChannels);
    rendered += frames;
  }
}

void AudioDevice::NoteDecoded(size_t bytes) {
  // The atomic add returns the new total, so threads that decode at once each judge a sum that
  // includes their own clip. The flag stays up until TakeLowMemory, even if clips are released
  // meanwhile.
  if ((decodedBytes += bytes) > kDecodedBudget) lowMemory = true;
}

std::shared_ptr<EffectSlot> AudioDevice::SlotFor(const AudioEffect& effect) {
  // Expired slots go first, because the loop below uses what it locks without a check.
  std::erase_if(slots, [](const auto& slot) { return slot.expired(); });
  for (const auto& known : slots) {
    // Equal means the same kind with every field the same. Wet counts too, since it is the gain of
    // the whole slot.
    if (auto slot = known.lock(); slot->effect == effect) return slot;
  }
  auto slot = std::make_shared<EffectSlot>(effect);
  slots.push_back(slot);
  return slot;
}

}  // namespace engine
