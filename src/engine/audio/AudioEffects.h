// The effects that a source can be sent through. Each adds to the dry sound;
// `wet` is how much, from 0 to 1. Times are in seconds and gains are linear.
#pragma once

#include <variant>

namespace engine {

struct ReverbEffect {
  float wet = 1;
  float density = 1;
  float diffusion = 1;
  float gain = 0.32f;
  float highGain = 0.89f;
  float decayTime = 1.49f;
  float highDecayRatio = 0.83f;
  float reflectionsGain = 0.05f;
  float reflectionsDelay = 0.007f;
  float tailGain = 1.26f;
  float tailDelay = 0.011f;
  bool operator==(const ReverbEffect&) const = default;
};

struct ChorusEffect {
  float wet = 1;
  float rate = 1.1f;  // Hz
  float depth = 0.1f;
  float feedback = 0.25f;
  float delay = 0.016f;  // at most 0.016
  bool operator==(const ChorusEffect&) const = default;
};

struct EchoEffect {
  float wet = 1;
  float delay = 0.1f;  // at most 0.207
  float feedback = 0.5f;
  float damping = 0.5f;
  bool operator==(const EchoEffect&) const = default;
};

using AudioEffect = std::variant<ReverbEffect, ChorusEffect, EchoEffect>;

}  // namespace engine
