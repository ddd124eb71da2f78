// A pad cursor over rows that stand in lines of `col`. The last line may be short.
#pragma once

namespace Qb::Kivo {

class ListCursorSupport {
 public:
  virtual ~ListCursorSupport() = default;

  void PushUp();
  void PushDown();
  void PushLeft();
  void PushRight();
  // Runs after each move.
  virtual void RefreshCurPos() {}

  int sel = -1;  // -1 for none
  int row = 0;   // lines, a short one included
  int col = 1;
  int max = 0;  // rows
  bool loop = false;
};

}  // namespace Qb::Kivo
