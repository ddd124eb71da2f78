// The base of a screen whose things lie in a grid that turns pages. The screen
// fills the grid and steps it; see GridInput.
#pragma once

#include "screens/base/CanvasBase.h"
#include "ui/scroll/ScrollPageSupport.h"

namespace Qb::Kivo {

class CanvasPaged : public CanvasBase {
 public:
  int ScrollPageAutoScrollProc() { return scScrollPage.AutoScrollProc(); }
  void ScrollPageCallLRButtonAction(int lr, int count) { scScrollPage.CallLRButtonAction(lr, count); }
  void ScrollPageAutoScrollMoveProc(bool quickMoveFlag) { scScrollPage.AutoScrollMoveProc(quickMoveFlag); }
  int ScrollPageAutoScrollLRMoveProc() { return scScrollPage.AutoScrollLRMoveProc(); }
  void ScrollPageRefrechItemSelectAll() { scScrollPage.RefrechItemSelectAll(); }

  ScrollPageSupport scScrollPage;
};

}  // namespace Qb::Kivo
