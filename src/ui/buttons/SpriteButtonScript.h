// A click target for a sprite in the world rather than on a canvas. Its node has a
// sprite view, a box collider and a tween player with the clips "Pressed" and
// "Disabled"; the main camera decides what is under the pointer.
#pragma once

#include "engine/widgets/Signal.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class SpriteButtonScript : public Component {
 public:
  // Gives the node and its collider the sprite's size in world units.
  void AdjustSpriteSize();

  Phase UpdatePhase() const override { return Phase::Buttons; }
  void OnUpdate() override;
  void OnDisable() override { pressed = false; }

  Signal<> m_OnClick;

 private:
  bool IsUnderPointer() const;
  void Trigger(std::string_view clip) const;

  bool pressed = false;
};

}  // namespace Qb::Kivo
