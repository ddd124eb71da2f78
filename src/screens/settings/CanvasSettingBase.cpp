/*
 * Carries slider movements straight into the settings held in memory, and writes them out only
 * when SaveIfChanged finds a difference from an earlier copy. BindSliders has to come first: it
 * attaches the listeners, shows the stored volumes and takes that copy.
 */
#include "screens/settings/CanvasSettingBase.h"

#include "engine/Input.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {
namespace {

constexpr float kFullVolume = 100;

}  // namespace

// The cast cuts the fraction off, so 0.539 gives 53 and not 54.
int CanvasSettingBase::VolumeOf(float sliderValue) { return static_cast<int>(sliderValue * kFullVolume); }

void CanvasSettingBase::BindSliders(Slider& bgm, Slider& se) {
  // A listener is added only when the slider is a different object from last time. Without this,
  // binding again on a later reset would make one drag call the handler twice.
  if (std::exchange(sliderBGM, &bgm) != &bgm) bgm.onChanged.Add([this](float value) { MenuSettingChangeBgm(value); });
  if (std::exchange(sliderSE, &se) != &se) se.onChanged.Add([this](float value) { MenuSettingChangeSe(value); });
  // Silently, because a volume such as 53 does not survive the trip through a float.
  bgm.SetValueSilently(Saves().Sys_GetBgmVolume() / kFullVolume);
  se.SetValueSilently(Saves().Sys_GetSeVolume() / kFullVolume);
  CreateSystemSaveDataCopy();
}

void CanvasSettingBase::MenuSettingChangeBgm(float _val) { Saves().Sys_SetBgmVolume(VolumeOf(_val)); }

void CanvasSettingBase::MenuSettingChangeSe(float _val) {
  const int volume = VolumeOf(_val);
  // Small movements can land on the same whole volume: 0.501 and 0.509 both give 50, and the
  // second asks for no new sample.
  if (std::exchange(m_seVol, volume) != volume) m_changeSEFlag = true;
  Saves().Sys_SetSeVolume(volume);
}

bool CanvasSettingBase::PlaySampleOnRelease() {
  if (Input::Get().Pointer().held) return false;
  if (std::exchange(m_changeSEFlag, false)) PlaySe(SeNames::se02_kettei);
  return true;
}

void CanvasSettingBase::MenuSettingChangeVibration(bool _dummy) {
  if (!imageVibrationButton) return;
  // The new state comes from what the image shows, but the buzz depends on the audio manager's old
  // flag, so it is felt only on going from off to on.
  const bool on = _dummy || !imageVibrationButton->IsEnabled();
  AudioManager& audio = *AudioManager::Instance();
  if (!std::exchange(audio.m_vibration, on) && on) audio.Vibrate();
  imageVibrationButton->SetEnabled(on);
}

void CanvasSettingBase::MenuSettingChangeD1() {
  if (imageD1Button) imageD1Button->SetEnabled(!imageD1Button->IsEnabled());
}

void CanvasSettingBase::CreateSystemSaveDataCopy() { menuSettingSaveDataCopy = Saves().m_sys_i; }

bool CanvasSettingBase::isSaveDataChange() const { return menuSettingSaveDataCopy != Saves().m_sys_i; }

void CanvasSettingBase::SaveIfChanged() {
  // After a failed write the copy stays, so that leaving again tries again.
  if (isSaveDataChange() && Saves().SaveShared()) CreateSystemSaveDataCopy();
}

void CanvasSettingBase::ReturnAtOnce() {
  ReturnToOpener();
  scCCon->GetCanvasMenu()->SwitchAtOnce(*this);
}

}  // namespace Qb::Kivo
