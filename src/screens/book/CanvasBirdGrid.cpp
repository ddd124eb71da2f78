/*
 * Runs the grid of birds: it sorts them, fills the pages and turns a frame's input into a page
 * turn, an opened info window or the way back. Derived screens supply the tiles and the window's
 * content.
 */
#include "screens/book/CanvasBirdGrid.h"

#include "screens/base/BirdOrder.h"
#include "screens/base/GridInput.h"
#include "screens/base/Shorthands.h"

namespace Qb::Kivo {

void CanvasBirdGrid::CreateCharaSortedList() { charaSortedList = BirdsByPriority(); }

void CanvasBirdGrid::InitScrollPage() {
  // Must come first, since tiles are filled by their place in this list.
  CreateCharaSortedList();
  InitPagedGrid(scScrollPage, *canvasPanelWindow.goCanvas, kTilesPerPage);
  SetScrollPage();
}

void CanvasBirdGrid::SetScrollPage() {
  scScrollPage.SetPage(kCharaCount, std::bind_front(&CanvasBirdGrid::FillTile, this), false);
}

void CanvasBirdGrid::TopProc() {
  NextCanvasState(GridState::TopIdle);
  const int back = Poll(eButtonUniqueType::Back);
  GridInput input = GridInput::Poll(*scCCon);
  input.FollowSwipe(scScrollPage);
  // One action per frame: any Back press beats a turn, and a turn beats a tap.
  if (back != kNoButton) {
    if (back == 0) ReturnToOpener();
  } else if (input.turn != ScrollPageSupport::kNoTurn) {
    BeforePageTurn();
    input.TurnPage(scScrollPage);
  } else if (input.HasItem()) {
    PlaySe(SeNames::se02_kettei);
    FillInfo(input.item);
    canvasPanelInfoWindow.CanvasOn();
    NextCanvasState(GridState::Info);
    scScrollPage.AutoScrollReset();
  }
  scScrollPage.AutoScrollMoveProc(false);
}

void CanvasBirdGrid::CloseInfo() {
  canvasPanelInfoWindow.CanvasOff();
  NextCanvasState(GridState::TopIdle);
}

}  // namespace Qb::Kivo
