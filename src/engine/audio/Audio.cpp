/*
 * Opens the device, forwards rendering to it, and once a frame brings the clock and the sources up
 * to date.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace engine {

Audio::Audio() : device(AudioDevice::Open()) { current = this; }
Audio::~Audio() { current = nullptr; }

void Audio::Render(std::span<float> interleaved) { device->Render(interleaved); }

void Audio::Step() {
  // Held to the end, so no render comes between two sources.
  const auto lock = device->Lock();
  clockFrames = device->RenderedFrames();
  for (AudioSource* source : sources) source->Synchronise();
}

bool Audio::TakeLowMemory() { return device->TakeLowMemory(); }

}  // namespace engine
