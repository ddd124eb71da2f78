/*
 * Measures, mixes, shapes and encodes audio held as one buffer of interleaved floats. The frame
 * count is not stored but follows from the buffer's size and the channel count, so the two must
 * change together. The edits work in place and build on each other: Add needs a stereo target and
 * so has to come before MakeMono, and a Scale or SetLoudness after Limit can lift peaks past the
 * ceiling again. A sound that cannot be brought to a loudness or encoded throws, while an attack
 * that cannot be found comes back as NaN.
 */
#include "bake/music/Sound.h"

#include <ebur128.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace bake::music {

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// A silent sound comes out as minus infinity, so callers check for a finite result before they use
// it.
double Sound::Loudness() const {
  constexpr double kMeterWindow = 0.4;  // seconds; a shorter sound is measured with silence after it
  const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
  const std::unique_ptr<ebur128_state, decltype(destroy)> meter(ebur128_init(channels, kSampleRate, EBUR128_MODE_I));
  const std::vector<float> silence(FramesIn(kMeterWindow) * channels);
  ebur128_add_frames_float(meter.get(), samples.data(), Frames());
  ebur128_add_frames_float(meter.get(), silence.data(), FramesIn(kMeterWindow));
  double lufs = 0;
  ebur128_loudness_global(meter.get(), &lufs);
  return lufs;
}

double Sound::HalfwayUp(double moment, double before, double rising) const {
  constexpr double kWindow = 0.005, kStep = 0.001, kLongest = 0.15;
  constexpr double kGrowing = 1.5;  // decibels over kSettling
  constexpr double kSettling = 0.02;
  constexpr double kAudible = -40;  // decibels under the loudest
  const auto frames = static_cast<ptrdiff_t>(Frames());
  const auto window = static_cast<ptrdiff_t>(FramesIn(kWindow));
  const auto level = [&](double time) {
    // The window is centred on the time, so near the start its first frames are negative; the
    // double modulo below takes them from the loop's end.
    const ptrdiff_t first = std::lround(time * kSampleRate) - window / 2;
    double sum = 0;
    for (ptrdiff_t i = first; i < first + window; ++i) {
      const size_t frame = (i % frames + frames) % frames;
      for (int channel = 0; channel < channels; ++channel) sum += std::pow(samples[frame * channels + channel], 2);
    }
    return std::sqrt(sum / static_cast<double>(window * channels));
  };
  const auto grows = [&](double time, double decibels) {
    return level(time + kSettling) >= level(time) * GainOf(decibels);
  };
  const double last = moment + kLongest;
  double from = moment - before, quietest = level(from), loudest = 0;
  // Strictly quieter, so that of equally quiet moments the earliest is kept.
  for (double time = from; time <= moment; time += kStep) {
    if (const double now = level(time); now < quietest) std::tie(from, quietest) = std::pair(time, now);
  }
  for (double time = moment; time <= last; time += kStep) loudest = std::max(loudest, level(time));
  const double audible = loudest * GainOf(kAudible);
  // The climb must also be audible, at least a hundredth of the loudest level, or a ripple in near
  // silence would pass for the attack.
  double top = from;
  while (top < last && !(level(top) >= audible && grows(top, rising))) top += kStep;
  if (top >= last) return std::numeric_limits<double>::quiet_NaN();
  while (top < last && grows(top, kGrowing)) top += kStep;
  // Growth is judged 20 ms ahead, so the level may still rise a little after the climb slows; the
  // top is the loudest within that stretch.
  double topLevel = 0;
  for (double time = top; time <= top + kSettling; time += kStep) topLevel = std::max(topLevel, level(time));
  const double half = (quietest + topLevel) / 2;
  double time = from;
  while (time < last && level(time) < half) time += kStep;
  return time - moment;
}

void Sound::Add(const Sound& other, double gain, double pan, size_t atFrame) {
  const size_t frames = other.Frames();
  Resize(std::max(Frames(), atFrame + frames));
  // A mono sound keeps its power when it is spread over two channels.
  const double share = other.channels == 1 ? 0.5 : 1;
  // Equal-power panning: a centred mono sound goes to each side at 0.71 of the gain, a centred
  // stereo one at the full gain.
  const auto left = static_cast<float>(gain * std::sqrt(share * (1 - pan)));
  const auto right = static_cast<float>(gain * std::sqrt(share * (1 + pan)));
  const float* from = other.samples.data();
  // Taken only after Resize, which may move the buffer.
  float* to = samples.data() + 2 * atFrame;
  for (size_t i = 0; i < frames; ++i, from += other.channels, to += 2) {
    to[0] += left * from[0];
    to[1] += right * from[other.channels - 1];
  }
}

void Sound::Scale(double gain) {
  for (float& sample : samples) sample *= static_cast<float>(gain);
}

void Sound::SetLoudness(double lufs) {
  const double now = Loudness();
  // No gain can lift silence to a level.
  if (!std::isfinite(now)) throw std::runtime_error("the sound is silent");
  Scale(GainOf(lufs - now));
}

void Sound::Limit(float ceiling) {
  constexpr float kKneeShare = 0.6f;
  const float knee = ceiling * kKneeShare;
  const float room = ceiling - knee;
  for (float& sample : samples) {
    const float over = std::abs(sample) - knee;
    // The curve leaves the knee at slope 1, so there is no corner. With a ceiling of 1 the knee is
    // at 0.6, and a sample of 1.0 becomes 0.6 + 0.4 * tanh(1), about 0.90.
    if (over > 0) sample = std::copysign(knee + room * std::tanh(over / room), sample);
  }
}

void Sound::MakeMono() {
  if (channels == 1) return;
  const size_t frames = Frames();
  // Safe in place, since the write at i never overtakes the reads from 2i on.
  for (size_t i = 0; i < frames; ++i) samples[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
  // Set before Resize, which multiplies by the channel count.
  channels = 1;
  Resize(frames);
}

void Sound::Wrap(size_t frames) {
  const size_t count = frames * channels;
  // A tail longer than the loop folds over it several times; a sound shorter than the loop skips
  // this and is padded with silence.
  for (size_t i = count; i < samples.size(); ++i) samples[i % count] += samples[i];
  Resize(frames);
}

void Sound::Trim() {
  constexpr double kInaudible = -48;  // decibels under the peak
  constexpr double kFadeSeconds = 0.03;
  const auto floor = static_cast<float>(Peak() * GainOf(kInaudible));
  const auto last = std::find_if(samples.rbegin(), samples.rend(), [floor](float s) { return std::abs(s) > floor; });
  // Keeps 30 ms after the last audible sample, or adds silence where the sound ends sooner, so the
  // fade always has room. A silent sound shrinks to those 30 ms.
  Resize((samples.rend() - last) / channels + FramesIn(kFadeSeconds));
  const size_t fade = FramesIn(kFadeSeconds) * channels;
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

std::vector<uint8_t> Sound::EncodeVorbis() const {
  constexpr size_t kChunkFrames = 4096;  // the encoder takes room for a whole chunk on the stack
  double quality = 0.25;
  const auto close = [](FILE* file) { std::fclose(file); };
  const std::unique_ptr<FILE, decltype(close)> file(std::tmpfile());
  SF_INFO info{.samplerate = kSampleRate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  // SF_FALSE leaves the descriptor open when the encoder closes, as the file is still to be read
  // back.
  SNDFILE* encoder = file ? sf_open_fd(fileno(file.get()), SFM_WRITE, &info, SF_FALSE) : nullptr;
  if (!encoder) throw std::runtime_error("cannot start the Vorbis encoder");
  sf_command(encoder, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  size_t written = 0;
  for (size_t frame = 0; frame < Frames(); frame += kChunkFrames) {
    const auto count = static_cast<sf_count_t>(std::min(kChunkFrames, Frames() - frame));
    written += sf_writef_float(encoder, &samples[frame * channels], count);
  }
  // Closing writes out the last of the stream, so it must come before the size is taken.
  const bool encoded = sf_close(encoder) == 0 && written == Frames();

  std::fseek(file.get(), 0, SEEK_END);
  std::vector<uint8_t> bytes(std::ftell(file.get()));
  std::rewind(file.get());
  if (!encoded || std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
    throw std::runtime_error("cannot encode Vorbis");
  }
  return bytes;
}

}  // namespace bake::music
