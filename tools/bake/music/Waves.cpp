/*
 * Computes sounds sample by sample. Generate walks a mono buffer from start to end and asks a
 * function for each sample; the sine and noise makers hand it closures that keep a phase or a
 * filter between calls, so samples must be asked for in order. Envelopes shape the result, and the
 * steel pan layers several sines into one mix.
 */
#include "bake/music/Waves.h"

#include <algorithm>
#include <functional>
#include <numbers>

#include "bake/music/Notation.h"

namespace bake::music {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// A state-variable filter, which stays stable while its centre moves. White noise comes out at about the same level
// whatever the band.
class BandPass {
 public:
  double Next(double in, double hertz, double sharpness) {
    // The tangent puts the centre exactly at `hertz`, which must lie above 0 and below half the
    // sample rate.
    const double g = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double band = (first + g * (in - second)) / (1 + g * (g + 1 / sharpness));
    first = 2 * band - first;
    second += 2 * g * band;
    // The gain at the centre is `sharpness` and the width goes as g / sharpness, so the noise's
    // power goes as g * sharpness. Its root evens that out.
    return band / std::sqrt(g * sharpness);
  }

 private:
  double first = 0;
  double second = 0;
};

double Glide(std::span<const double> hertz, double along) {
  // With three pitches, 0.75 along gives place 1.5, halfway from the second to the third. At least
  // one pitch is needed.
  const double place = along * static_cast<double>(hertz.size() - 1);
  const auto index = static_cast<size_t>(place);
  return std::lerp(hertz[index], hertz[std::min(index + 1, hertz.size() - 1)], place - std::floor(place));
}

// `sample` is given how far along the sound is, from 0 to 1.
Sound Generate(double seconds, const std::function<double(double along)>& sample) {
  Sound sound{.channels = 1};
  sound.Resize(FramesIn(seconds));
  for (size_t i = 0; i < sound.samples.size(); ++i)
    sound.samples[i] = static_cast<float>(sample(SecondsAt(i) / seconds));
  return sound;
}

double Arch(double along) {
  constexpr double kRise = 0.2, kFall = 0.35;
  // Quarter sine waves: 0.1 along is half the rise, so the level is 0.71.
  return std::sin(std::numbers::pi / 2 * std::min({along / kRise, (1 - along) / kFall, 1.0}));
}

double Struck(double along, double seconds) {
  constexpr double kAttackSeconds = 0.002, kDecay = 4;
  // The attack is timed in seconds, but the decay by the share of the length. The last factor
  // brings the end to zero, where the exponential alone would stop at 0.018.
  return std::min(along * seconds / kAttackSeconds, 1.0) * std::exp(-kDecay * along) * (1 - along);
}

Sound Sine(double seconds, std::span<const double> hertz, const std::function<double(double along)>& envelope) {
  double phase = 0;
  return Generate(seconds, [&](double along) {
    // Summing the phase keeps the wave unbroken while the pitch glides.
    phase += kTurn * Glide(hertz, along) / kSampleRate;
    return std::sin(phase) * envelope(along);
  });
}

}  // namespace

Sound Tone(double seconds, std::span<const double> hertz) { return Sine(seconds, hertz, Arch); }

Sound Ping(double seconds, std::span<const double> hertz) {
  return Sine(seconds, hertz, [seconds](double along) { return Struck(along, seconds); });
}

Sound Noise(double seconds, double sharpness, std::span<const double> hertz, Dice& dice) {
  BandPass filter;
  return Generate(
      seconds, [&](double along) { return filter.Next(dice.Around(1), Glide(hertz, along), sharpness) * Arch(along); });
}

Sound Bed(double seconds, double sharpness, double hertz, double sway, Dice& dice) {
  constexpr double kOverlapSeconds = 1;
  const double total = seconds + kOverlapSeconds;
  const double slowPhase = dice.Around(kTurn);
  const double fastPhase = dice.Around(kTurn);
  BandPass filter;
  return Generate(total, [&](double along) {
    const double time = along * total;
    const double turn = kTurn * time / seconds;
    // Whole turns in a loop give the overlapping tail the same swell as the start.
    const double swell = 1 + sway * (std::sin(3 * turn + slowPhase) + std::sin(7 * turn + fastPhase)) / 2;
    // The end fades out by as much power as the start, which it is wrapped onto, fades in.
    const double edge = std::sqrt(std::min({time, total - time, kOverlapSeconds}) / kOverlapSeconds);
    // A quarter of a second into the overlap, the start has gain 0.5 and the tail 0.87; their
    // squares add up to 1.
    return filter.Next(dice.Around(1), hertz, sharpness) * swell * edge;
  });
}

Sound SteelPan(int key) {
  // A pan's octave and twelfth are tuned too, and bloom just after the stroke; the skirt adds a short clang.
  struct Partial {
    double ratio, gain, bloomSeconds, decaySeconds, pan;
  };
  // The partials at 2 and 2.006 beat: 2.64 times a second at 440 Hz.
  constexpr Partial kPartials[] = {
      {1, 1, 0.004, 0.42, 0},          {2, 0.95, 0.028, 0.3, -0.25},   {2.006, 0.22, 0.04, 0.34, 0.6},
      {3, 0.42, 0.04, 0.2, 0.35},      {4, 0.3, 0.03, 0.15, -0.45},    {4.985, 0.11, 0.02, 0.11, 0.5},
      {6.02, 0.08, 0.012, 0.08, -0.5}, {7.43, 0.05, 0.002, 0.05, 0.4}, {9.71, 0.03, 0.002, 0.03, -0.4}};
  constexpr int kConcertKey = 69;
  constexpr double kConcertHertz = 440, kDecaysHeard = 7;
  const double hertz = kConcertHertz * std::exp2(static_cast<double>(key - kConcertKey) / kOctave);
  const double ring = std::cbrt(kConcertHertz / hertz);  // low notes last longer and lean more on their overtones

  Sound sound;
  for (const auto& partial : kPartials) {
    const double decay = partial.decaySeconds * ring;
    const double seconds = decay * kDecaysHeard;
    // The first factor blooms from zero. Subtracting the final value of the decay lets the partial
    // end at zero, without a click.
    const auto envelope = [&](double along) {
      return -std::expm1(-along * seconds / partial.bloomSeconds) *
             (std::exp(-along * kDecaysHeard) - std::exp(-kDecaysHeard));
    };
    // At 220 Hz `ring` is 1.26, which raises the octave's gain by 2^0.26, or 1.2 times; above 440
    // Hz the overtones weaken instead.
    sound.Add(Sine(seconds, std::array{hertz * partial.ratio}, envelope),
              partial.gain * std::pow(partial.ratio, ring - 1), partial.pan);
  }
  return sound;
}

}  // namespace bake::music
