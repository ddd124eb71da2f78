#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The gain comes back up by this share of what it lacks each frame, about 100 ms for two thirds of the way, and by
// at least the least step, so that it gets all the way back and the untouched path can take over again.
constexpr float kRelease = 1.f / 4410;
constexpr float kLeastRelease = 1e-5f;

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace

Limiter::Limiter(int channels) : channels(channels), window(static_cast<size_t>(kLookAhead * channels)) {}

void Limiter::Process(std::span<float> interleaved) {
  const size_t delayed = static_cast<size_t>(kLookAhead * channels);
  window.resize(delayed);
  window.insert(window.end(), interleaved.begin(), interleaved.end());
  if (gain == 1 && Peak(window) <= kCeiling) {
    std::copy_n(window.begin(), interleaved.size(), interleaved.begin());
  } else {
    Lower(interleaved);
  }
  std::copy(window.end() - static_cast<std::ptrdiff_t>(delayed), window.end(), window.begin());
}

void Limiter::Lower(std::span<float> interleaved) {
  const std::ptrdiff_t frames = std::ssize(interleaved) / channels;
  const std::ptrdiff_t seen = std::ssize(window) / channels;
  allowed.resize(seen);
  for (std::ptrdiff_t frame = 0; frame < seen; ++frame) {
    const float peak = Peak(std::span(window).subspan(frame * channels, channels));
    allowed[frame] = peak > kCeiling ? kCeiling / peak : 1;
  }
  for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
    // A peak ahead pulls the gain down along a straight line that meets what it allows as it arrives.
    float most = 1;
    for (std::ptrdiff_t ahead = 0; ahead <= kLookAhead && frame + ahead < seen; ++ahead) {
      const float low = allowed[frame + ahead];
      most = std::min(most, low + (1 - low) * static_cast<float>(ahead) / (kLookAhead + 1));
    }
    gain = std::min({1.f, most, gain + std::max((1 - gain) * kRelease, kLeastRelease)});
    for (int channel = 0; channel < channels; ++channel) {
      const std::ptrdiff_t at = frame * channels + channel;
      interleaved[at] = std::clamp(window[at] * gain, -kCeiling, kCeiling);
    }
  }
}

}  // namespace engine
