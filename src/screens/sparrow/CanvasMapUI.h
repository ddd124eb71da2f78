// The sparrow's menu, which opens over the café. It starts and stops the
// performance, leads to the songs, the invitations and the steel pan, and renames
// the sparrow.
#pragma once

#include <string>

#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class CanvasMapUI : public CanvasBase {
 public:
  // The values of the buttons in MapUI_L1.
  enum Command { kConduct = 0, kSongs = 1, kInvitations = 2, kSteelPan = 3, kRename = 4 };

  void SetSuzumeName(const std::string& name);
  // Whether the baton stops the performance. Without a bird it only says that it needs one, and so offers to start.
  bool BatonStops() const;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

 private:
  enum class State { Top = 0, TopIdle = 1, Name = 200, NameEditing = 201 };

  void TopProc();
  void OnCommand(int command);
  bool BatonActs() const;
  void TogglePerformance();
  void OpenScreen(eCanvasType type);
  void Close();

  void NameProc();
  void OpenNameWindow();
  void CloseNameWindow();

  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasNameWindow;
};

}  // namespace Qb::Kivo
