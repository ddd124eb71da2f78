// A control that runs its listeners when it is clicked. It needs a graphic that
// takes taps on its node or below it.
#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Button : public Control, public ClickHandler {
 public:
  Signal<> onClick;

  void OnClick(PointerEvent&) override {
    if (AcceptsInput()) onClick.Emit();
  }
};

}  // namespace engine
