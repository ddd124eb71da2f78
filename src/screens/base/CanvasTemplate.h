// The least that a screen can be: an idle top state whose Back button returns to
// where it was opened from. A new screen can start as a copy of it.
#pragma once

#include "screens/base/CanvasLoading.h"

namespace Qb::Kivo {

class CanvasTemplate : public CanvasLoading {
 protected:
  void PanelInit() {}

  void TopProc() override {
    CanvasLoading::TopProc();
    const bool back = PollBack();
    Poll(eButtonUniqueType::Etc_L1);
    if (back) ReturnToOpener();
  }
};

}  // namespace Qb::Kivo
