// The buttons of nearly every screen and of the café's seats: latch buttons that
// can dip before they act and can refuse presses while their panel is fading.
// They connect themselves to the engine button on their node:
//
//   AddButton(window, "ButtonYes", where, sprite).GetNode().Add<ButtonEtcAnimation>(Latch{Back, 2});
#pragma once

#include <optional>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/buttons/ButtonController.h"

namespace Qb::Kivo {

struct ButtonDownSettingDummy {
  float DownTime = 0.1f;  // seconds
  float UpTime = 0.1f;
  float DownDistance = 50;  // layout units
};

// What the two animated forms share.
class AnimatedButton : public ButtonController, public DownHandler, public HoverHandler {
 public:
  using ButtonController::ButtonController;

  // Unlike the plain button's press it does not look at scene changes, fades or loading.
  void ButtonProc() override;
  Routine AnimationProc(Image* _image);

  void OnStart() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;

  std::optional<ButtonDownSettingDummy> AnimData;
  bool MoveCancelFlg = true;         // no dip: the event fires inside the press
  bool PointerDownTypeFlg = false;   // presses when the finger comes down rather than at the click
  bool PointerEnterTypeFlg = false;  // also presses when a finger slides onto it
  bool ParentCanvasGroupTransparencyDisablesTouchFlg = false;
  Handle<GroupAlpha> ParentPanelCanvasGroup;
  Handle<GroupAlpha> ParentCanvasCanvasGroup;
  RoutineHandle ProcRoutine;
  Vec2 InitPosition{0};

 private:
  bool IsParentTranslucent() const;
  // 0 is at rest, 1 fully down.
  void Dip(Image* image, double depth) const;
};

class ButtonEtcAnimation : public AnimatedButton {
 public:
  using AnimatedButton::AnimatedButton;
};

// Adds a mode that presses in every frame while a finger stays on it.
class ButtonEtcAnimationEx : public AnimatedButton, public UpHandler {
 public:
  using AnimatedButton::AnimatedButton;

  Phase UpdatePhase() const override { return Phase::Buttons; }
  void OnUpdate() override;
  void OnDisable() override { PointerHolding = false; }
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerUp(PointerEvent&) override { PointerHolding = false; }
  void OnPointerExit(PointerEvent&) override { PointerHolding = false; }

  bool PointerHoldTypeFlg = false;
  bool PointerHolding = false;
};

}  // namespace Qb::Kivo
