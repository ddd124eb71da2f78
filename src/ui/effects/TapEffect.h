// Sets off the particle systems on and below its node wherever the screen is touched.
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class TapEffect : public Component {
 public:
  void OnStart() override { array = GetNode().GetAllBelow<ParticleSystem>(); }
  void OnUpdate() override;

  std::vector<ParticleSystem*> array;  // the first three play
  Handle<Camera> _camera;
};

}  // namespace Qb::Kivo
