/*
 * Pointer events only set flags or click here; the frame update counts the wait down and emits
 * while the finger stays down, and a click emits only if no repeat has fired since the press.
 */
#include "ui/buttons/LongPressButton.h"

#include "engine/widgets/EventSystem.h"

namespace Qb::Kivo {

void LongPressButton::OnCreate() {
  auto& trigger = GetNode().Add<PointerTrigger>();
  trigger.onDown.Add(*this, [this] { PressDown(); });
  trigger.onUp.Add(*this, [this] { PressUp(); });
  trigger.onExit.Add(*this, [this] { PressUp(); });
  trigger.onClick.Add(*this, [this] { Click(); });
}

void LongPressButton::PressDown() {
  _isPressing = true;
  _isInvokedEvent = false;
  _waitTime = _longPressTime;
}

void LongPressButton::Click() {
  if (IsEnabled() && !_isInvokedEvent) _event.Emit();
}

void LongPressButton::OnUpdate() {
  if (!_isPressing) return;
  _waitTime -= static_cast<float>(Time::Delta());
  if (_waitTime > 0) return;
  _event.Emit();
  _isInvokedEvent = true;
  // The wait restarts whole rather than carrying the overshoot over, so one frame emits at most
  // once however long it took.
  _waitTime = _invokeInterval;
}

}  // namespace Qb::Kivo
