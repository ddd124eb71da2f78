// The log of thank-you gifts that birds have left. The player receives them one at
// a time by tapping their rows, or all at once.
#pragma once

#include "engine/widgets/Label.h"
#include "screens/base/CanvasBase.h"
#include "screens/base/RowTaps.h"

namespace Qb::Kivo {

class CanvasOreiLog : public CanvasBase {
 public:
  // --- Set by the layout
  Label* emptyText = nullptr;
  Node* allButton = nullptr;
  ScrollRectPlus* scScrollListOreiData = nullptr;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

 private:
  enum class State { Top = 0, TopIdle = 1 };

  void ClearList();
  void OreiDataInit();
  void AddRow(int slot);
  void SetEmptyText();
  void OreiListCallBack(int index, const std::vector<int>& retValue);
  void ReceiveAll();
  void ReceiveRow(int row);

  CanvasPanelList canvasPanelWindow;
  std::vector<int> oreiIndexList;  // by row: the slot that its gift has moved up to
  int OreiListCallbackIndex = kNoRow;
  std::vector<int> OreiListCallbackValue;
};

}  // namespace Qb::Kivo
