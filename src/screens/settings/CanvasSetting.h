// A small window with the volumes and the switches. No button leads to it: players
// find the same settings on the help screen.
#pragma once

#include "screens/settings/CanvasSettingBase.h"

namespace Qb::Kivo {

class CanvasSetting : public CanvasSettingBase {
 public:
  enum class State { Top = 0, TopIdle = 1 };

  void MenuSettingChangeBgm(float _val) override;
  void CreateSystemSaveDataCopy() override;
  bool isSaveDataChange() const override;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;

 private:
  void MenuSettingInit();
  void TopProc();

  CanvasPanelList canvasPanelWindow;
  int m_bgmVol = kVolumeBeforeAnyDrag;
  bool m_changeBGMFlag = false;             // since the finger was last lifted
  bool menuSettingChangeStringFlag = true;  // forces a save until a copy has been taken
};

}  // namespace Qb::Kivo
