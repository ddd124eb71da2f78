// Turns a held finger into a repeated event, as the shop's quantity arrows need.
// A short tap fires once, at its release. Disabling the component stops both.
#pragma once

#include "engine/widgets/Signal.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class LongPressButton : public Component {
 public:
  void PressDown();
  void PressUp() { _isPressing = false; }
  void Click();

  Phase UpdatePhase() const override { return Phase::Buttons; }
  void OnCreate() override;
  void OnUpdate() override;
  // A window that closes under the finger never sends the release. The trigger also reports presses while this
  // component is disabled, so enabling forgets them as well.
  void OnEnable() override { PressUp(); }
  void OnDisable() override { PressUp(); }

  Signal<> _event;
  float _longPressTime = 0.4f;  // seconds to the first repeat
  float _invokeInterval = 1.f / 24;
  float _waitTime = 0;
  bool _isPressing = false;
  bool _isInvokedEvent = false;
};

}  // namespace Qb::Kivo
