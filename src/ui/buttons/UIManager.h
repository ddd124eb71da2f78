// Holds the button latch. A pressed button writes it, the screens poll it in the
// same frame, and the screen controller's late update clears it, so a press is
// never seen in a later frame.
#pragma once

#include "engine/widgets/EventSystem.h"
#include "framework/managers/SingletonComponent.h"
#include "ui/buttons/ButtonTypes.h"

namespace Qb::Kivo {

class ButtonController;

class UIManager : public SingletonComponent<UIManager> {
 public:
  // The value of the pending press of that kind, or kNoButton. The poll uses the press up unless
  // `_isAfterResetCancel`; Yes and No also use up each other's.
  int GetButtonEvent(eButtonActionType _action, bool _isAfterResetCancel = false,
                     eButtonUniqueType _uniqueTypeEnum = eButtonUniqueType::None);
  // The usual poll: the index of the pressed button of that group, or kNoButton. Safe without a manager.
  static int Poll(eButtonUniqueType group);
  int GetButtonGroup() const { return ButtonData.GroupIndex; }

  // Gives the button its press action, or turns a wrongly wired one into a Default button.
  void EntryButtonEvent(ButtonController& _btn);
  void ResetButtonData() { ButtonData.Initialize(); }
  void Initialize() { ResetButtonData(); }

  void SetEventSystemEnable(bool _enable);
  bool GetEventSystemEnable() const { return MainEventSystem && MainEventSystem->IsEnabled(); }
  EventSystem* GetEventSystem() const { return MainEventSystem; }

  static void RequestBtnClick(Node& _target) { EventSystem::SendClick(_target); }
  static void RequestBtnDown(Node& _target) { EventSystem::SendDown(_target); }
  static void RequestBtnUp(Node& _target) { EventSystem::SendUp(_target); }

  void OnCreate() override;
  void OnStart() override { Initialize(); }

  Handle<EventSystem> MainEventSystem;
  sButtonData ButtonData;

 private:
  void Write(eButtonActionType kind, const ButtonController& button);
};

}  // namespace Qb::Kivo
