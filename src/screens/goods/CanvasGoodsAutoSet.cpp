/*
 * Fills the café automatically once a dialog calls back, then rebuilds it behind a fade with the
 * base class's steps. Unlike a reload it does not return to the grid but ends in the café view.
 */
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/goods/CanvasGoods.h"
#include "screens/main/CanvasMain.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {

void CanvasGoods::CallAutoGoodsSet() {
  Dialog().SetMessageSelectOmakaseSetti({}, [this] {
    KivoDataManager::AutoGoodsSet(CafeSave(), OtherSave());
    GameData().goHomeAllPos(CafeSave());
    Saves().SaveShared();
    // Otherwise RunLastAction would run what an earlier placement left behind, and ReloadHold
    // would replace AutoSetEnd.
    cafeReloadLastAction = nullptr;
    NextCanvasState(State::AutoSet);
  });
}

void CanvasGoods::SubCafeAutoSetProc() {
  using enum State;
  switch (GetCanvasState<State>()) {
    case AutoSet:
      return BeginRebuild(AutoSetCovering);
    case AutoSetCovering:
      // AwaitCover is true in one update only, so the panels are put away once, while the screen
      // is covered.
      if (!AwaitCover(AutoSetBuilding)) return;
      for (auto* panel : {&canvasPanelTop, &canvasPanelWindow, &canvasPanelSelWindow, &canvasPanelGoodsSet}) {
        panel->CanvasFastOff();
      }
      RefreshFadeScreen(false);
      return MainScreen().EnableCafeCamera();
    case AutoSetBuilding:
      return StepRebuild(AutoSetUncover);
    case AutoSetUncover:
      if (ScreenFade().isFadeOut()) scCCon->GetCanvasMenu()->m_fadeTime = m_fadeTime = 0;
      return Uncover(AutoSetUncovering);
    case AutoSetUncovering:
      return AwaitUncovered(AutoSetShown);
    case AutoSetShown:
      return RunLastAction(AutoSetEnd);
    case AutoSetEnd:
      return scCCon->GetCanvasMenu()->OpenCafeCanvas();
    default:
      return;
  }
}

}  // namespace Qb::Kivo
