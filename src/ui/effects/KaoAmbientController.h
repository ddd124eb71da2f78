// Lets two ambient loops, rain and frogs, swell and ebb slowly, and fades them
// with the screen.
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class KaoAmbientController : public Component {
 public:
  void UpdateVolume(float _masterVol);

  void OnCreate() override { SetVolumes(m_MasterVolume, m_MasterVolume); }
  void OnUpdate() override;

  float m_MasterVolume = 1;
  Handle<AudioSource> audioSourceRain, audioSourceFrog;
  float disBase1 = 0, disBase2 = 0;  // the last noise values
  float dismaster = 0;               // the game time they were taken at

 private:
  void SetVolumes(float rain, float frog);
};

}  // namespace Qb::Kivo
