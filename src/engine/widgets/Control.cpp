/*
 * Keeps the press and lock state of a control and shows it as a tint on the target graphic. The
 * pointer hooks and setters change the state first and then call ShowState, which puts locked
 * before pressed and pressed before normal.
 */
#include "engine/widgets/Control.h"

#include "engine/widgets/Canvas.h"

namespace engine {

void Control::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) ShowState(IsRunning() ? tints.fadeSeconds : 0);
}

bool Control::AcceptsInput() const {
  for (const Node* above = &GetNode(); above; above = above->Parent()) {
    const auto* group = above->Get<GroupAlpha>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsRunning();
}

void Control::SetTarget(Graphic* graphic) {
  if (Graphic* previous = Target()) previous->FadeTint(kWhite);
  target = graphic;
  ShowState(0);
}

void Control::SetTints(const TintStates& value) {
  tints = value;
  ShowState(0);
}

void Control::SetTintsChildren(bool value) {
  tintsChildren = value;
  ShowState(0);
}

void Control::OnDisable() {
  down = false;
  ShowState(0);
}

void Control::OnPointerDown(PointerEvent&) {
  // Settled at the press: a control that is locked at that moment does not show as pressed, even
  // if it is unlocked under the finger.
  down = AcceptsInput();
  left = false;
  ShowState(tints.fadeSeconds);
}

void Control::OnPointerUp(PointerEvent&) {
  down = false;
  ShowState(tints.fadeSeconds);
}

void Control::OnPointerEnter(PointerEvent&) {
  left = false;
  ShowState(tints.fadeSeconds);
}

void Control::OnPointerExit(PointerEvent&) {
  // down stays set, so a finger that comes back shows the control as pressed again.
  left = true;
  ShowState(tints.fadeSeconds);
}

void Control::ShowState(float seconds) {
  Graphic* graphic = Target();
  if (!graphic) return;
  graphic->SetTintsChildren(tintsChildren);
  graphic->FadeTint(!interactable ? tints.locked : IsPressed() ? tints.pressed : tints.normal, seconds);
}

}  // namespace engine
