/*
 * Binds the two volume sliders on every reset but the initializing one, then polls for the way
 * back. The base class puts each slider movement into the settings at once. Leaving returns to the
 * opener first and then saves, if anything differs from the copy taken at binding.
 */
#include "screens/settings/CanvasSetting.h"

namespace Qb::Kivo {

void CanvasSetting::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelWindow});
  if (!isInitialize) MenuSettingInit();
}

void CanvasSetting::MenuSettingInit() {
  const Node& panel = *canvasPanelWindow.goCanvas;
  BindSliders(panel.At<Slider>("ImageWindow/TextBGM/SliderBGM"), panel.At<Slider>("ImageWindow/TextSE/SliderSE"));
}

void CanvasSetting::MenuSettingChangeBgm(float _val) {
  const int volume = VolumeOf(_val);
  if (std::exchange(m_bgmVol, volume) != volume) m_changeBGMFlag = true;
  CanvasSettingBase::MenuSettingChangeBgm(_val);
}

void CanvasSetting::CreateSystemSaveDataCopy() {
  CanvasSettingBase::CreateSystemSaveDataCopy();
  menuSettingChangeStringFlag = false;
}

bool CanvasSetting::isSaveDataChange() const {
  // BindSliders takes a copy, so from then on only the base class's comparison counts.
  return menuSettingChangeStringFlag || CanvasSettingBase::isSaveDataChange();
}

void CanvasSetting::MyUpdateProc(int state) {
  if (StateGroup(state) == 0) TopProc();
}

void CanvasSetting::TopProc() {
  NextCanvasState(State::TopIdle);
  if (PollBack()) {
    ReturnAtOnce();
    SaveIfChanged();
  }
  if (PlaySampleOnRelease()) m_changeBGMFlag = false;
}

}  // namespace Qb::Kivo
