// What every screen with a paged grid does with a frame's input: a flick, an arrow or
// a swipe turns the page, and a finger that has swiped does not tap a cell.
//
//   GridInput input = GridInput::Poll(*scCCon);  // a tutorial may drop parts of it here
//   input.FollowSwipe(grid);
//   if (back) ...;
//   else if (!input.TurnPage(grid) && input.HasItem()) ...;
//   grid.AutoScrollMoveProc(false);
#pragma once

#include "ui/buttons/ButtonTypes.h"
#include "ui/scroll/ScrollPageSupport.h"

namespace Qb::Kivo {

class CanvasController;

struct GridInput {
  // Takes the presses of Etc_L2 and LR_L1 and steps the flick detector, so call it once a frame.
  static GridInput Poll(CanvasController& controller);

  void FollowSwipe(ScrollPageSupport& grid);
  // Tells whether a turn was asked for. If so, the tapped item is dropped.
  bool TurnPage(ScrollPageSupport& grid);
  bool HasItem() const { return item >= 0; }

  int item = kNoButton;
  int turn = ScrollPageSupport::kNoTurn;
};

// Connects `grid` to what theme::PagedGrid built on `window`. Only the first call has an effect.
void InitPagedGrid(ScrollPageSupport& grid, Node& window, int itemsPerPage, bool localMove = false);

}  // namespace Qb::Kivo
