// What the help screen's settings panel and the settings window have in common: the
// two volume sliders, the two switches, and saving on the way out. A change is heard
// at once but written only when the player leaves.
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "game/save/SaveDataManager.h"
#include "screens/base/CanvasBase.h"

namespace Qb::Kivo {

class CanvasSettingBase : public CanvasBase {
 public:
  // --- Set by the layout. Each shows while its switch is on, and either may be absent.
  Image* imageVibrationButton = nullptr;
  Image* imageD1Button = nullptr;

  // The sliders' listeners; `_val` runs from 0 to 1.
  virtual void MenuSettingChangeBgm(float _val);
  void MenuSettingChangeSe(float _val);
  // Flips the switch, or with true turns it on. It is not saved.
  void MenuSettingChangeVibration(bool _dummy);
  // Flips a spare switch that nothing reads.
  void MenuSettingChangeD1();

  virtual void CreateSystemSaveDataCopy();
  virtual bool isSaveDataChange() const;

 protected:
  static constexpr int kVolumeBeforeAnyDrag = 40;

  static int VolumeOf(float sliderValue);

  // Shows the stored volumes without changing them, and takes the copy that later changes are measured against.
  void BindSliders(Slider& bgm, Slider& se);
  // Plays one sample at a new effect volume once the finger is up. False while it is down.
  bool PlaySampleOnRelease();
  void SaveIfChanged();

  // Back at the top level, without a fade on this screen or on the menu.
  void ReturnAtOnce();

 private:
  Slider* sliderBGM = nullptr;
  Slider* sliderSE = nullptr;
  int m_seVol = kVolumeBeforeAnyDrag;
  bool m_changeSEFlag = false;
  SaveDataManager::SystemSlots menuSettingSaveDataCopy{};
};

}  // namespace Qb::Kivo
