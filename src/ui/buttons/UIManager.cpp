/*
 * Carries presses from buttons to the screens through one shared latch. Registration gives a
 * button an action that writes the latch, and a poll reads it and normally clears the flag it
 * matched. The kinds share fields: Select and List have one flag between them, and the group and
 * index belong to the last press that wrote them.
 */
#include "ui/buttons/UIManager.h"

#include "ui/buttons/ButtonController.h"

namespace Qb::Kivo {
namespace {

using enum eButtonActionType;

// Says whether the button has what its kind answers with: an index of 0 or more, or a group. Yes
// and No need neither. A Default button fails too, so it gets no press action.
bool IsWired(const ButtonController& button) {
  switch (button.ActionType) {
    case Yes:
    case No:
      return true;
    case Select:
    case List:
      return button.SelectIndex >= 0;
    case Unique:
    case UniqueSelect:
      return button.UniqueType != eButtonUniqueType::None;
    default:
      return false;
  }
}

}  // namespace

void UIManager::OnCreate() {
  if (CheckInstance()) MainEventSystem = &EventSystem::Ensure();
}

int UIManager::GetButtonEvent(eButtonActionType _action, bool _isAfterResetCancel, eButtonUniqueType _uniqueTypeEnum) {
  // Clears the flag as it reads it, so a second poll for the same press answers kNoButton.
  const auto take = [&](bool& pending) { return _isAfterResetCancel ? pending : std::exchange(pending, false); };
  sButtonData& data = ButtonData;
  switch (_action) {
    case Yes:
    case No:
      return take(data.InputYesNo) && data.InputResultYesNo == (_action == Yes) ? 1 : kNoButton;
    case Select:
    case List:
      return take(data.InputSelect) ? data.SelectIndex : kNoButton;
    case Unique:
      return take(data.InputUnique) ? static_cast<int>(data.UniqueType) : kNoButton;
    case UniqueSelect:
      // The group is compared before the flag is taken, so polls of other groups leave the press
      // pending. After a press of Latch{Back, 1}, a poll of Close answers -1, the next poll of
      // Back answers 1, and another one -1.
      return data.UniqueType == _uniqueTypeEnum && take(data.InputUniqueType) ? data.SelectIndex : kNoButton;
    default:
      return kNoButton;
  }
}

int UIManager::Poll(eButtonUniqueType group) {
  UIManager* manager = Instance();
  return manager ? manager->GetButtonEvent(UniqueSelect, false, group) : kNoButton;
}

void UIManager::EntryButtonEvent(ButtonController& _btn) {
  if (!IsWired(_btn)) {
    _btn.ActionType = Default;
    return;
  }
  // The kind is copied now but the button is held by reference: a later change of its index or
  // group counts at the next press, a change of ActionType not until it is registered again.
  _btn.SelfEvent = Guard([this, kind = _btn.ActionType, &_btn] { Write(kind, _btn); });
}

// The button is read now rather than at registration, because list rows are renumbered while they live.
void UIManager::Write(eButtonActionType kind, const ButtonController& button) {
  sButtonData& data = ButtonData;
  data.GroupIndex = button.GroupIndex;
  if (kind == Yes || kind == No) {
    data.InputYesNo = true;
    data.InputResultYesNo = kind == Yes;
    return;
  }
  (kind == Unique ? data.InputUnique : kind == UniqueSelect ? data.InputUniqueType : data.InputSelect) = true;
  if (kind == Unique || kind == UniqueSelect) data.UniqueType = button.UniqueType;
  if (kind != Unique) data.SelectIndex = button.SelectIndex;
}

void UIManager::SetEventSystemEnable(bool _enable) {
  if (MainEventSystem) MainEventSystem->SetEnabled(_enable);
  // Switching either way drops a pending press, so one made before the switch is not answered
  // after it.
  ResetButtonData();
}

}  // namespace Qb::Kivo
