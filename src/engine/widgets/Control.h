// The base of the widgets that a finger works. It can be locked, and it tints a
// graphic to show that it is pressed or locked.
#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Signal.h"

namespace engine {

struct TintStates {
  Color normal = kWhite;
  Color pressed{0.84f, 0.84f, 0.84f, 1};
  Color locked{0.85f, 0.85f, 0.85f, 0.5f};
  float fadeSeconds = 0.1f;
};

// For backdrops and other controls that should not react visibly.
inline constexpr TintStates kNoTint{kWhite, kWhite, kWhite, 0};

class Control : public Component, public DownHandler, public UpHandler, public HoverHandler {
 public:
  // The control's own switch.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  // Running, interactable and not locked by a group above.
  bool AcceptsInput() const;
  bool IsPressed() const { return down && !left; }

  // The graphic that is tinted: the one on the control's node unless another is set.
  Graphic* Target() const { return target ? target.Get() : GetNode().Get<Graphic>(); }
  void SetTarget(Graphic* graphic);
  void SetTints(const TintStates& value);
  // On by default, so that a caption and an icon dim with their button.
  void SetTintsChildren(bool value);

  void OnEnable() override { ShowState(0); }
  void OnDisable() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

 private:
  void ShowState(float seconds);

  Handle<Graphic> target;
  TintStates tints;
  bool tintsChildren = true;
  bool interactable = true;
  bool down = false;
  bool left = false;  // the pressing finger has moved off
};

}  // namespace engine
