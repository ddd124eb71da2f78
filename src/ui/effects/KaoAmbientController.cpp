/*
 * Derives both loops' volumes every frame from slowly read noise and a master volume that falls as
 * the screen fade rises.
 */
#include "ui/effects/KaoAmbientController.h"

#include "engine/Noise.h"
#include "framework/fade/FadeManager.h"

namespace Qb::Kivo {
namespace {

constexpr float kRainPace = 0.1f, kRainFloor = 0.3f, kRainSwell = 0.4f;
constexpr float kFrogPace = 0.2f, kFrogSwell = 0.138f;
constexpr float kFrogNoiseRow = 0.5f;  // apart from the rain's, so that they do not swell together

}  // namespace

void KaoAmbientController::OnUpdate() {
  // Without a fade manager the master volume keeps its last value.
  if (const auto* fade = FadeManager::Instance()) m_MasterVolume = 1 - fade->getFadeRange();
  UpdateVolume(m_MasterVolume);
}

void KaoAmbientController::UpdateVolume(float _masterVol) {
  dismaster = static_cast<float>(Time::Now());
  disBase1 = PerlinNoise(kRainPace * dismaster, 0);
  disBase2 = PerlinNoise(kFrogPace * dismaster, kFrogNoiseRow);
  // The floor keeps the rain audible while the frogs can sink to nothing. With both noise values
  // at 0.5 and a master volume of 1, the rain gets 0.4 * 0.5 + 0.3 = 0.5 and the frogs 0.138 * 0.5
  // = 0.069.
  SetVolumes((kRainSwell * disBase1 + kRainFloor) * _masterVol, kFrogSwell * disBase2 * _masterVol);
}

void KaoAmbientController::SetVolumes(float rain, float frog) {
  if (audioSourceRain) audioSourceRain->SetVolume(rain);
  if (audioSourceFrog) audioSourceFrog->SetVolume(frog);
}

}  // namespace Qb::Kivo
