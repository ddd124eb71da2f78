/*
 * Moves its node under the pointer in the frame the pointer goes down and then starts the particle
 * systems there; without a camera it does nothing.
 */
#include "ui/effects/TapEffect.h"

#include <ranges>

#include "engine/Input.h"

namespace Qb::Kivo {

void TapEffect::OnUpdate() {
  constexpr float kDistanceFromCamera = 10;
  constexpr int kSystemsPlayed = 3;
  if (!_camera || !Input::Get().Pointer().down) return;
  GetNode().SetWorldPosition(_camera->ScreenToWorld(Vec3(Input::Get().PointerPosition(), kDistanceFromCamera)));
  for (ParticleSystem* system : array | std::views::take(kSystemsPlayed)) system->Play();
}

}  // namespace Qb::Kivo
