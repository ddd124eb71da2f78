// The busy overlay, shown while the game waits for an ad or a downloaded picture.
// It has no behaviour: its layout spins and swallows taps.
#pragma once

#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class CanvasLoading : public CanvasBase {
 public:
  int m_init_page = 0;
  CanvasPanelList canvasPanelWindow;

 protected:
  enum class State { Top = 0, TopIdle = 1, Sub = 100, SubIdle = 101 };

  void InitOriginal() override { m_init_page = 0; }
  void MyUpdateProc(int state) override { StateGroup(state) == 0 ? TopProc() : SubProc(); }

  virtual void TopProc() {
    if (GetCanvasState<State>() == State::Top) NextCanvasState(State::TopIdle);
  }
  void SubProc() {
    if (GetCanvasState<State>() == State::Sub) NextCanvasState(State::SubIdle);
  }
};

}  // namespace Qb::Kivo
