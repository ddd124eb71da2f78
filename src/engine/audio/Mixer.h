// The tree of groups that sources play into, with "Master" at its root. Every
// group exposes three parameters under its own name: group "BGM" has "BGMVolume"
// (dB), "BGMPitch" (a factor) and "BGMEcho" (0 to 1).
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

inline constexpr float kSilentDecibels = -80;

// Clamped to kSilentDecibels..0.
float ToDecibels(float linear);
float FromDecibels(float decibels);

struct MixerGroup {
  const MixerGroup* parent = nullptr;
  float volume = 0;  // dB
  float pitch = 1;
  float echo = 0;

  // With the groups above taken into account.
  float TotalGain() const;
  float TotalPitch() const;
  float TotalEcho() const;
};

class Mixer {
 public:
  static constexpr std::string_view kMaster = "Master";

  // Finds the group, or makes it under `parent`.
  const MixerGroup& Group(std::string_view name, std::string_view parent = kMaster);

  // False, or none, for a name that no group exposes.
  bool SetParameter(std::string_view name, float value);
  std::optional<float> Parameter(std::string_view name);

 private:
  float* FindParameter(std::string_view name);

  std::map<std::string, MixerGroup, std::less<>> groups{{std::string(kMaster), {}}};
};

}  // namespace engine
