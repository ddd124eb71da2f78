/*
 * Moves sel by a line or a place and then calls RefreshCurPos, with loop choosing between wrapping
 * and stopping at the ends.
 */
#include "ui/scroll/ListCursorSupport.h"

namespace Qb::Kivo {

void ListCursorSupport::PushUp() {
  sel -= col;
  if (sel < 0) {
    sel = loop ? sel + col * row : 0;
    // With col 3, row 3 and max 7, up from 1 gives 7, which the short line lacks, so 4.
    if (loop && sel >= max) sel -= col;
  }
  RefreshCurPos();
}

void ListCursorSupport::PushDown() {
  sel += col;
  if (sel >= max) sel = loop ? sel % col : max - 1;
  RefreshCurPos();
}

void ListCursorSupport::PushLeft() {
  const int before = sel - 1;
  if (sel % col != 0 && before >= 0) {
    sel = before;
  } else if (loop || before >= 0) {
    sel = before + col;
    // Lands on the last row: in the same grid, left from 6 gives 8 + 7 - 9 = 6.
    if (sel >= max) sel += max - col * row;
  } else {
    sel = 0;
  }
  RefreshCurPos();
}

void ListCursorSupport::PushRight() {
  const int after = sel + 1;
  if (after % col != 0 && after < max) {
    sel = after;
  } else if (!loop && after >= max) {
    sel = max - 1;
  } else {
    sel = sel / col * col;
  }
  RefreshCurPos();
}

}  // namespace Qb::Kivo
