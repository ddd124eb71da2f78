/*
 * Turns the finger's height into a pitch and a lit key, and fills audio buffers with the chosen
 * wave at that pitch. Pointer events reach Playing and SetMusicalScale, which write to the shared
 * oscillator that Fill reads. OnStart has to run first, since it measures the strip and connects
 * the generator. Fades act on the source's volume, so the oscillator keeps running through a
 * fade-out.
 */
#include "game/music/Theremin.h"

#include <numbers>

#include "engine/Input.h"

namespace Qb::Kivo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTurn = 2 * kPi;
constexpr float kSemitones = 24;
constexpr float kSnapRange = 0.25f;  // semitones to either side of a key
constexpr Color kUnlitKey{0.4f, 0.2f, 0, 1};

// Scaled so that all four sound about equally loud.
float Wave(Theremin::WaveType type, float phase) {
  // These are about the square roots of 2 and 3, which bring the effective level of a sine and of
  // a ramp up to the square wave's 1.
  constexpr float kSineBoost = 1.41f, kRampBoost = 1.73f;
  switch (type) {
    case Theremin::WaveType::SineWave:
      return std::sin(phase) * kSineBoost;
    case Theremin::WaveType::SquareWave:
      return std::fmod(phase, kTurn) < kPi ? 1 : -1;
    case Theremin::WaveType::TriangleWave:
      return ((kPi - std::abs(std::fmod(phase + kPi / 2, kTurn) - kPi)) / (kPi / 2) - 1) * kRampBoost;
    case Theremin::WaveType::SawtoothWave:
      return (std::fmod(phase + kPi, kTurn) / kPi - 1) * kRampBoost;
  }
  return 0;
}

}  // namespace

void Theremin::Oscillator::Fill(std::span<float> samples, int channels) {
  if (!playing) return;
  const float step = kTurn * frequency / samplingFrequency;
  const WaveType type = waveType;
  for (size_t i = 0; i + channels <= samples.size(); i += channels) {
    // The phase carries over from one buffer to the next, so the wave joins without a jump even
    // when the frequency changes.
    phase += step;
    samples[i] = Wave(type, phase) * gain;
    if (channels == 2) samples[i + 1] = samples[i];
    if (phase > kTurn) phase -= kTurn;
  }
}

void Theremin::OnStart() {
  bottom = ScreenPosition(images.front()->GetNode()).y;
  distance = ScreenPosition(images.back()->GetNode()).y - bottom;
  for (size_t i = 0; i < toggles.size(); ++i) SetEvent(*toggles[i], static_cast<WaveType>(i));
  audioSource->SetGenerator(std::bind_front(&Oscillator::Fill, oscillator), samplingFrequency);
  SetLevel(0);
}

// Switching off ends the fade that would have silenced it.
void Theremin::OnDisable() {
  fade.Stop();
  oscillator->playing = wanted = false;
}

void Theremin::SetEvent(Toggle& toggle, WaveType type) {
  toggle.onChanged.Add([shared = oscillator, type](bool on) {
    if (on) shared->waveType = type;
  });
}

void Theremin::Volume(float value) {
  volume = value;
  if (!fade.IsRunning()) audioSource->SetVolume(volume);
}

void Theremin::Playing(bool value) {
  if (std::exchange(wanted, value) == value) return;
  // An old fade-out left running would switch the oscillator off under the new note.
  fade.Stop();
  if (value) {
    touchImage->GetNode().SetActive(true);
    oscillator->playing = true;
    if (!audioSource->IsPlaying()) audioSource->Play();
  }
  fade = StartRoutine(Fade(value ? 1 : 0));
}

Routine Theremin::Fade(float end) {
  // Starting from the present level avoids a jump when a fade is reversed halfway: a source at 0.3
  // with volume 0.6 starts from 0.5.
  const float start = volume > 0 ? audioSource->Volume() / volume : 0;
  for (double clock = Time::Delta(); clock < fadeTime; clock += Time::Delta()) {
    SetLevel(Lerp(start, end, static_cast<float>(clock) / fadeTime));
    co_await NextFrame();
  }
  SetLevel(end);
  if (end > 0) co_return;
  oscillator->playing = false;
  touchImage->GetNode().SetActive(false);
}

void Theremin::SetLevel(float level) {
  audioSource->SetVolume(level * volume);
  touchImage->SetAlpha(level);
}

void Theremin::musicalScale(float semitones) {
  constexpr float kConcertA = 440, kFromAToC = 3, kOctave = 12;
  if (NearlyEqual(semitones, currentScale)) return;
  // C5 is three semitones above A4, so 0 gives 440 * 2^(3/12), about 523 Hz, and 12 gives twice
  // that.
  oscillator->frequency = kConcertA * std::exp2((semitones + kFromAToC) / kOctave);
  currentScale = semitones;
}

void Theremin::SetMusicalScale(Vec2 screenPosition) {
  Node& marker = touchImage->GetNode();
  Vec3 place = marker.LocalPosition();
  place.y = ScreenToLocal(*marker.Parent(), screenPosition).y;
  marker.SetLocalPosition(place);

  const float scale = kSemitones * InverseLerp(bottom, bottom + distance, screenPosition.y);
  const int key = RoundToEven(scale);
  const float offKey = scale - key;
  const bool snaps = std::abs(offKey) < kSnapRange;
  // The half semitone left between two snap ranges is stretched over a whole one, so the glide
  // meets both keys without a jump: 4.4 becomes 4 + 0.15 * 2 = 4.3, and 4.5 stays 4.5 from either
  // side.
  musicalScale(snaps ? key : key + (offKey - std::copysign(kSnapRange, offKey)) * 2);
  SetCurrentImageIndex(snaps ? key : kNoKey);
}

void Theremin::SetCurrentImageIndex(int index) {
  if (index == currentImageIndex) return;
  if (currentImageIndex != kNoKey) images.at(currentImageIndex)->SetColor(kUnlitKey);
  if (index != kNoKey) images.at(index)->SetColor(kWhite);
  currentImageIndex = index;
}

bool Theremin::IsTouching() {
  const auto touches = Input::Get().Touches();
  return !touches.empty() && !touches.front().IsLifted();
}

void Theremin::OnPointerDown(PointerEvent& event) {
  Playing(true);
  SetMusicalScale(event.position);
}

void Theremin::OnPointerEnter(PointerEvent& event) {
  if (IsTouching()) OnPointerDown(event);
}

void Theremin::OnDrag(PointerEvent& event) {
  // Leaving the strip clears wanted, so a drag that goes on outside it changes nothing.
  if (wanted && IsTouching() && event.position != Vec2(0)) SetMusicalScale(event.position);
}

void Theremin::OnPointerUp(PointerEvent&) {
  SetCurrentImageIndex(kNoKey);
  Playing(false);
}

}  // namespace Qb::Kivo
