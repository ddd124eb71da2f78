/*
 * Answers a press with the sound and a routine that can move the picture down and up before it
 * fires the event. Clicks, fingers that come down or slide on, and the hold in each frame all go
 * through ButtonProc, so a translucent parent can refuse them all. An accepted press stops the
 * routine of the one before, and an event that was still delayed is then dropped.
 */
#include "ui/buttons/ButtonEtcAnimation.h"

#include "engine/widgets/Button.h"

namespace Qb::Kivo {
namespace {

constexpr ButtonDownSettingDummy kDip{.DownTime = 0.02f, .UpTime = 0.1f, .DownDistance = 0.3f};
constexpr float kOpaqueEnough = 0.99f;

}  // namespace

void AnimatedButton::OnStart() {
  ButtonController::OnStart();
  InitPosition = GetNode().AnchoredPosition();
  // This replaces a setting given earlier, so a different dip has to be set after the start.
  AnimData = kDip;
  // A layout that gave the button a listener of its own decides what the click does.
  const auto* button = GetNode().Get<Button>();
  // A button that presses on touch-down is not wired, or one tap would press it twice. Its flag
  // therefore has to be set before the start.
  if (button && !PointerDownTypeFlg && button->onClick.IsEmpty()) WireClick();

  const Node* parent = GetNode().Parent();
  if (!ParentCanvasGroupTransparencyDisablesTouchFlg || !parent) return;
  ParentPanelCanvasGroup = parent->Get<GroupAlpha>();
  if (parent->Parent()) ParentCanvasCanvasGroup = parent->Parent()->Get<GroupAlpha>();
}

void AnimatedButton::OnDestroy() {
  ButtonController::OnDestroy();
  std::exchange(ProcRoutine, {}).Stop();
  AnimData.reset();
}

bool AnimatedButton::IsParentTranslucent() const {
  const auto translucent = [](const GroupAlpha* group) { return group && group->Alpha() < kOpaqueEnough; };
  return ParentCanvasGroupTransparencyDisablesTouchFlg &&
         (translucent(ParentPanelCanvasGroup) || translucent(ParentCanvasCanvasGroup));
}

void AnimatedButton::ButtonProc() {
  if (!SelfEvent || IsParentTranslucent()) return;
  ProcRoutine.Stop();
  Image* image = GetNode().Get<Image>();
  // The routine just stopped may have left the image part of the way down, so it goes back to rest
  // first.
  if (!MoveCancelFlg) Dip(image, 0);
  PlaySE();
  // Stepped before the screens poll, so that the delayed event is seen in the frame in which it is latched.
  ProcRoutine = StartRoutine(AnimationProc(image), Phase::Buttons);
}

void AnimatedButton::Dip(Image* image, double depth) const {
  const float distance = static_cast<float>(depth) * AnimData.value_or(kDip).DownDistance;
  if (image) image->GetNode().SetAnchoredPosition(InitPosition - Vec2(0, distance));
}

Routine AnimatedButton::AnimationProc(Image* _image) {
  if (!MoveCancelFlg) {
    const ButtonDownSettingDummy setting = AnimData.value_or(kDip);
    for (const double end = Time::Now() + setting.DownTime; Time::Now() < end;) {
      // With 0.005 s of 0.02 left, the depth is 1 - 0.25 = 0.75, which puts the image 0.225 below
      // its place.
      Dip(_image, 1 - std::min((end - Time::Now()) / setting.DownTime, 1.0));
      co_await NextFrame();
    }
    for (const double end = Time::Now() + setting.UpTime; Time::Now() < end;) {
      Dip(_image, std::min((end - Time::Now()) / setting.UpTime, 1.0));
      co_await NextFrame();
    }
    Dip(_image, 0);
    co_await NextFrame();
  }
  // Checked again because the dip lasts several frames, in which the event can be cleared.
  if (SelfEvent) SelfEvent();
}

void AnimatedButton::OnPointerDown(PointerEvent&) {
  if (PointerDownTypeFlg) ButtonProc();
}

void AnimatedButton::OnPointerEnter(PointerEvent&) {
  if (PointerEnterTypeFlg) ButtonProc();
}

void ButtonEtcAnimationEx::OnUpdate() {
  if (PointerHoldTypeFlg && PointerHolding) ButtonProc();
}

void ButtonEtcAnimationEx::OnPointerDown(PointerEvent& event) {
  AnimatedButton::OnPointerDown(event);
  if (PointerHoldTypeFlg) PointerHolding = true;
}

void ButtonEtcAnimationEx::OnPointerEnter(PointerEvent& event) {
  AnimatedButton::OnPointerEnter(event);
  if (PointerHoldTypeFlg) PointerHolding = true;
}

}  // namespace Qb::Kivo
