// A control that is on or off, and changes over when it is clicked.
#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Signal.h"

namespace engine {

class Toggle : public Control, public ClickHandler {
 public:
  Signal<bool> onChanged;

  bool IsOn() const { return on; }
  void SetOn(bool value) {
    if (std::exchange(on, value) != value) onChanged.Emit(value);
  }

  void OnClick(PointerEvent&) override {
    if (AcceptsInput()) SetOn(!on);
  }

 private:
  bool on = false;
};

}  // namespace engine
