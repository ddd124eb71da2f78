// Audio in memory at the engine's rate, with the few things that a mixing desk does to it.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace bake::music {

inline constexpr int kSampleRate = 44100;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }
inline double SecondsAt(size_t frame) { return static_cast<double>(frame) / kSampleRate; }
inline double GainOf(double decibels) { return std::pow(10.0, decibels / 20); }

struct Sound {
  int channels = 2;
  std::vector<float> samples;  // interleaved

  size_t Frames() const { return samples.size() / channels; }
  void Resize(size_t frames) { samples.resize(frames * channels); }
  float Peak() const;
  // In LUFS; pauses do not count.
  double Loudness() const;
  // Seconds from a moment to where the sound is halfway up the attack that begins about then: from its quietest in
  // the seconds before, past where it first grows by the decibels given in 20 ms, to where it stops growing fast. A
  // swell that goes on after that comes too late to be heard as the note's start. Negative when the sound is halfway
  // up before the moment, NaN when nothing begins to grow then. The sound is a loop.
  double HalfwayUp(double moment, double before = 0.1, double rising = 1.5) const;

  // Mixes into this stereo sound, which grows as needed. Pan runs from -1 (left) to 1.
  void Add(const Sound& other, double gain = 1, double pan = 0, size_t atFrame = 0);
  void Scale(double gain);
  void SetLoudness(double lufs);
  // Rounds off the peaks that come near the ceiling.
  void Limit(float ceiling);
  void MakeMono();
  // Makes a loop: what sounds past its end is laid over its start.
  void Wrap(size_t frames);
  // Cuts a one-shot's inaudible tail and fades it to silence.
  void Trim();

  std::vector<uint8_t> EncodeVorbis() const;
};

}  // namespace bake::music
