/*
 * Collects a frame's tap and page turn and applies them to a paged grid. Poll fills the value,
 * FollowSwipe lets a swipe overrule it and TurnPage acts on the result, so they must run in that
 * order.
 */
#include "screens/base/GridInput.h"

#include "screens/controller/CanvasController.h"

namespace Qb::Kivo {

GridInput GridInput::Poll(CanvasController& controller) {
  const int item = UIManager::Poll(eButtonUniqueType::Etc_L2);
  const int arrow = UIManager::Poll(eButtonUniqueType::LR_L1);
  // Both sources are read each frame, but a flick wins: an arrow pressed in the same frame is used
  // up without effect.
  const int flick = controller.GetFlickCheckInt(true);
  return {.item = item, .turn = flick != CanvasController::kNoFlick ? flick : arrow};
}

void GridInput::FollowSwipe(ScrollPageSupport& grid) {
  if (const int swiped = grid.AutoScrollProc(); swiped != ScrollPageSupport::kNoTurn) turn = swiped;
  if (grid.IsClickCancel()) item = kNoButton;
}

bool GridInput::TurnPage(ScrollPageSupport& grid) {
  if (turn == ScrollPageSupport::kNoTurn) return false;
  grid.CallLRButtonAction(turn, 1);
  item = kNoButton;
  return true;
}

void InitPagedGrid(ScrollPageSupport& grid, Node& window, int itemsPerPage, bool localMove) {
  grid.InitPage(window.At("ListSet"), window.At("ListSet/PanelPage"), itemsPerPage,
                window.Find<Label>("PanelPageNum/TextPage"), window.Find("PanelLR"), window.Parent()->Size(),
                localMove);
}

}  // namespace Qb::Kivo
