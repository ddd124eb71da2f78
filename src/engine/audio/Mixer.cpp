/*
 * Works out a group's effective gain, pitch and echo by walking up its parent pointers on each
 * call. Gains and pitches multiply on the way up, while the strongest echo wins. Nothing is
 * cached, so a value written through SetParameter shows in the next total of the groups below.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ToDecibels(float linear) {
  constexpr float kQuietest = 0.0001f;
  return std::clamp(20 * std::log10(std::clamp(linear, kQuietest, 1.f)), kSilentDecibels, 0.f);
}

float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }

float MixerGroup::TotalGain() const {
  // At the bottom of the scale the gain is exactly 0, where the formula would still give 0.0001.
  if (volume <= kSilentDecibels) return 0;
  return FromDecibels(volume) * (parent ? parent->TotalGain() : 1);
}

float MixerGroup::TotalPitch() const { return pitch * (parent ? parent->TotalPitch() : 1); }
float MixerGroup::TotalEcho() const { return std::max(echo, parent ? parent->TotalEcho() : 0); }

const MixerGroup& Mixer::Group(std::string_view name, std::string_view parent) {
  if (const auto found = groups.find(name); found != groups.end()) return found->second;
  // The recursion makes a missing parent under Master and ends there, because Master exists from
  // the start. Map nodes never move, so the parent pointer stays valid.
  return groups.emplace(name, MixerGroup{.parent = &Group(parent)}).first->second;
}

bool Mixer::SetParameter(std::string_view name, float value) {
  float* parameter = FindParameter(name);
  if (parameter) *parameter = value;
  return parameter != nullptr;
}

std::optional<float> Mixer::Parameter(std::string_view name) {
  const float* parameter = FindParameter(name);
  return parameter ? std::optional(*parameter) : std::nullopt;
}

float* Mixer::FindParameter(std::string_view name) {
  static constexpr std::pair<std::string_view, float MixerGroup::*> kSuffixes[] = {
      {"Volume", &MixerGroup::volume}, {"Pitch", &MixerGroup::pitch}, {"Echo", &MixerGroup::echo}};
  for (const auto& [suffix, field] : kSuffixes) {
    if (!name.ends_with(suffix)) continue;
    const auto group = groups.find(name.substr(0, name.size() - suffix.size()));
    if (group != groups.end()) return &(group->second.*field);
  }
  return nullptr;
}

}  // namespace engine
