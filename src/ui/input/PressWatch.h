// For readers of the primary pointer that are not asked in every frame. It knows
// whether the press that is being held or released is one the reader saw begin;
// any other must not be measured from an older gesture's start.
#pragma once

#include "engine/Input.h"

namespace Qb::Kivo {

class PressWatch {
 public:
  // Call at each sample. True from the frame of the press to that of its release.
  bool Sample() {
    const engine::Input& input = engine::Input::Get();
    if (input.Pointer().down) seenPress = input.PointerPressCount();
    return (input.Pointer().held || input.Pointer().up) && seenPress == input.PointerPressCount();
  }
  // The present press no longer counts.
  void Forget() { seenPress = -1; }

 private:
  int64_t seenPress = -1;
};

}  // namespace Qb::Kivo
