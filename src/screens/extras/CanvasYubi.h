// An overlay that shows a finger at the pointer, for recording the game. It is not
// in the controller's list: a scene that holds it has it running.
#pragma once

#include "engine/widgets/Image.h"
#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class CanvasYubi : public CanvasBase {
 public:
  // --- Set by the layout
  Node* trYubi = nullptr;
  Image* imageYubi = nullptr;
  std::array<Sprite, 2> spriteYubiList;  // released, pressed

  void OnStart() override { CanvasOn(); }
  void OnUpdate() override;

 protected:
  void InitOriginal() override { m_init_page = 0; }
  void ResetCanvasOrginal(bool) override { BindPanels({&canvasPanelWindow}); }
  // The finger follows outside the state handlers, so that fades do not hold it up.
  void MyUpdateProc(int) override {}

 private:
  enum class State { Following = 1, Sub = 100, SubIdle = 101 };

  void TopProc();
  void SubProc() {
    if (GetCanvasState<State>() == State::Sub) NextCanvasState(State::SubIdle);
  }

  int m_init_page = 0;
  CanvasPanelList canvasPanelWindow;
};

}  // namespace Qb::Kivo
