// A touch instrument: a strip of 25 keys from C5 to C7 that is played by sliding a
// finger along it. The pitch snaps near a key and glides between keys, and one of
// four waveforms is synthesised on the audio thread.
#pragma once

#include <atomic>

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Toggle.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class Theremin : public Component, public DownHandler, public UpHandler, public HoverHandler, public DragHandler {
 public:
  enum class WaveType { SineWave = 0, SquareWave = 1, TriangleWave = 2, SawtoothWave = 3 };

  static constexpr int samplingFrequency = 48000;
  static constexpr float gain = 0.05f;
  static constexpr float fadeTime = 0.05f;

  // What the two threads share. The audio source owns it too, so it outlasts a buffer that is being filled.
  struct Oscillator {
    std::atomic<float> frequency = 1046.502f;
    std::atomic<WaveType> waveType = WaveType::SineWave;
    std::atomic<bool> playing = false;
    float phase = 0;  // radians; the audio thread's own

    void Fill(std::span<float> samples, int channels);
  };

  AudioSource* audioSource = nullptr;
  std::vector<Image*> images;        // the keys, bottom to top
  GroupAlpha* touchImage = nullptr;  // follows the finger
  std::array<Toggle*, 4> toggles{};  // in WaveType order

  const Oscillator& GetOscillator() const { return *oscillator; }

  float Volume() const { return volume; }
  void Volume(float value);
  bool Playing() const { return wanted; }
  void Playing(bool value);
  void musicalScale(float semitones);  // above C5
  void SetMusicalScale(Vec2 screenPosition);
  void SetCurrentImageIndex(int index);
  void SetEvent(Toggle& toggle, WaveType type);
  static bool IsTouching();

  void OnStart() override;
  void OnDisable() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override { OnPointerUp(event); }
  void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEvent& event) override;

 private:
  static constexpr int kNoKey = -1;

  Routine Fade(float end);
  void SetLevel(float level);

  std::shared_ptr<Oscillator> oscillator = std::make_shared<Oscillator>();
  float currentScale = std::numeric_limits<float>::quiet_NaN();
  float volume = 1;
  bool wanted = false;  // the oscillator goes on playing while it fades out
  RoutineHandle fade;
  float bottom = 0, distance = 0;  // of the strip on the screen
  int currentImageIndex = kNoKey;
};

}  // namespace Qb::Kivo
