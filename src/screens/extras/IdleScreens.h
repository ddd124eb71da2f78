// Two screens that hold their places in the controller's list although nothing
// opens them. Each is a window with a Back button.
#pragma once

#include "screens/base/CanvasTemplate.h"

namespace Qb::Kivo {

// It and the menu change places without a fade.
class CanvasHati : public CanvasTemplate {
 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void TopProc() override;
};

// Its menu button opens the menu on top of it.
class CanvasAds : public CanvasTemplate {
 protected:
  void TopProc() override;
};

}  // namespace Qb::Kivo
