// How the list moves beyond the plain scroll view: the fading handle, automatic scrolling and the pad cursor.
#include "engine/Input.h"
#include "engine/widgets/EventSystem.h"
#include "ui/input/QbGamePad.h"
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {
namespace {

constexpr float kHandleAlpha = 0.5f;
constexpr float kHandleFadeSeconds = 0.25f;
// In layout units a second; below this the list counts as at rest and the handle fades.
constexpr float kRestingSpeed = 10;
constexpr float kLongestAutoStep = 0.02f;  // seconds
// After a drag, automatic scrolling resumes once the way left is no longer than this, in layout
// units.
constexpr float kRearmDistance = 60;

}  // namespace

void ScrollRectPlus::OnCreate() {
  if (const ScrollBar* bar = verticalScrollbar()) scrollHandle = bar->GetNode().Find<Image>("Sliding Area/Handle");
}

void ScrollRectPlus::OnEnable() {
  ScrollRectOriginal::OnEnable();
  FadeHandle(0, 0);
}

void ScrollRectPlus::OnDisable() {
  ScrollRectOriginal::OnDisable();
  // The end of a drag may not arrive while the list is off. A finger left in pointerIdList would
  // make IsIgnored turn away the others later.
  isDrag = false;
  pointerIdList.clear();
}

void ScrollRectPlus::FadeHandle(float alpha, float seconds) {
  if (ScrollBarAutoCrossFadeAlphaEnable && scrollHandle) scrollHandle->FadeTintAlpha(alpha, seconds);
}

void ScrollRectPlus::OnUpdate() {
  if (!content) return;
  const bool held = isDrag || (verticalScrollbar() && verticalScrollbar()->IsPressed());
  // A press on the scroll bar does not pass through OnBeginDrag, so the handle is shown from here.
  if (held && !isDrag) {
    isScroll = true;
    FadeHandle(kHandleAlpha, kHandleFadeSeconds);
  }
  if (isScroll && !held && std::abs(velocity.y) < kRestingSpeed) {
    FadeHandle(0, kHandleFadeSeconds);
    // Cleared so that the fade starts once for each stop, not again in every frame at rest.
    isScroll = false;
  }
  if (AutoScrollEnable || TargetScrollEnable) AutoScroll();
}

bool ScrollRectPlus::IsIgnored(const PointerEvent& event) const {
  // With multiTouchDragOnFlag off no finger is recorded, so none is ignored.
  return !pointerIdList.empty() && pointerIdList.front() != event.finger;
}

void ScrollRectPlus::OnBeginDrag(PointerEvent& event) {
  // Recorded before the check, so that the first finger finds itself in front and a later one does
  // not.
  if (multiTouchDragOnFlag) pointerIdList.push_back(event.finger);
  if (IsIgnored(event)) return;
  ScrollRectOriginal::OnBeginDrag(event);
  isScroll = isDrag = true;
  FadeHandle(kHandleAlpha, kHandleFadeSeconds);
}

void ScrollRectPlus::OnDrag(PointerEvent& event) {
  if (!IsIgnored(event)) ScrollRectOriginal::OnDrag(event);
}

void ScrollRectPlus::OnEndDrag(PointerEvent& event) {
  // Must be asked before the erase. With fingers 1 and 2 down, lifting 1 puts 2 in front, and
  // asking afterwards would ignore finger 1 and leave its drag open.
  const bool ignored = IsIgnored(event);
  std::erase(pointerIdList, event.finger);
  if (ignored) return;
  ScrollRectOriginal::OnEndDrag(event);
  isDrag = false;
}

// The handle shows where the wheel has got to, and fades from there.
void ScrollRectPlus::OnWheel(PointerEvent& event) {
  ScrollRectOriginal::OnWheel(event);
  FadeHandle(kHandleAlpha, 0);
  isScroll = true;
}

// --- Automatic scrolling

void ScrollRectPlus::resetTopScrollPos() {
  SetScrollY(0);
  StopMovement();
}

void ScrollRectPlus::resetLastAddScrollPos() {
  // The scroll position grows towards the bottom. Content shorter than the view gives a negative
  // distance, which counts as 0 and moves nothing.
  SetScrollY(ScrollY() + std::max(DistanceToBottom(), 0.f));
  StopMovement();
}

void ScrollRectPlus::resetTargetScrollPos() {
  SetScrollY(ScrollY() + TargetCorrection(0));
  StopMovement();
}

// The view shows the content from -y down to -y - viewHeight. With a view of 400 at y = 0, a
// target from -500 to -600 gives 200, which puts its bottom edge on the view's. At y = 300 a
// target whose top is at -100 gives -200. Limiting both edges to the content keeps the correction
// from scrolling past its ends.
float ScrollRectPlus::TargetCorrection(float otherwise) const {
  const float y = ScrollY(), viewHeight = viewRect().Size().y;
  const float top = std::min(targetRect.y, 0.f);
  const float bottom = std::max(targetRect.y - targetRect.height, -content->Size().y);
  if (viewHeight + bottom < -y) return -(y + viewHeight + bottom);
  return top > -y ? -(y + top) : otherwise;
}

void ScrollRectPlus::AutoScroll() {
  if (isDrag) {
    // A drag disarms automatic scrolling, so the list stays where the user left it until the check
    // at the end of this method arms it again.
    autoScrollFlag = false;
    return;
  }
  float correction = AutoScrollEnable ? DistanceToBottom() : 0;
  // With both modes on, a target out of view comes first, and the way to the bottom counts once it
  // is in view.
  if (TargetScrollEnable) correction = TargetCorrection(correction);
  // Less than one unit counts as arrived.
  if (std::trunc(correction) != 0 && autoScrollFlag) {
    auto seconds = static_cast<float>(Time::UnscaledDelta());
    if (autoScrollSpeedLimiteFlag) seconds = std::min(seconds, kLongestAutoStep);
    // Covers a share of the way left, so the movement slows as it arrives: at speed 20 a frame of
    // 1/60 second takes a third, 100 of 300. The clamp keeps a long frame from overshooting.
    SetScrollY(ScrollY() + correction * Clamp01(autoScrollSpeed * seconds));
  }
  if (correction <= kRearmDistance) autoScrollFlag = true;
}

// --- The cursor

void ScrollRectPlus::SetLastCursorPos() {
  SetLastCursorSel();
  TargetScrollEnable = true;
  RefreshPictureCursor();
}

// Wraps by list order whatever listCursorLoopEnable says: in 5 rows, 0 goes to 4. The frame and
// targetRect follow only when RefreshPictureCursor is called.
int ScrollRectPlus::CursorPrev() {
  if (--listCursor.sel < 0) SetLastCursorSel();
  return listCursor.sel;
}

int ScrollRectPlus::CursorNext() {
  if (++listCursor.sel >= listCursor.max) SetFirstCursorSel();
  return listCursor.sel;
}

void ScrollRectPlus::RefreshPictureCursor() {
  Node* row = GetContentsList(listCursor.sel);
  if (trSelectWindow) trSelectWindow->SetActive(row != nullptr);
  if (!row) return;
  if (trSelectWindow && trSelectWindow->Parent() != row) {
    trSelectWindow->SetParent(row);
    trSelectWindow->SetLocalPosition(Vec3(0));
  }
  const Vec2 size = row->Size(), position = row->LocalPosition();
  const float height = size.y != 0 ? size.y + topBottomSpace : 0;
  // The position is taken as the row's centre, so half the height leads to the top edge. A row 100
  // high at -150 with a topBottomSpace of 20 gives a top of -90 and a height of 120. A row with no
  // height gives a target at the content's top.
  targetRect = {size.x / 2 + position.x, size.y != 0 ? height / 2 + position.y : 0, size.x, height};
}

bool ScrollRectPlus::ProcHardKeySupport(bool isScrollMode) {
  if (trContentsList.empty()) return false;
  // Lets go of the target while the pointer is down; a direction key further on takes it up again.
  if (Input::Get().Pointer().held) TargetScrollEnable = false;
  return isScrollMode ? MovePageByKeys() : MoveCursorByKeys();
}

bool ScrollRectPlus::MoveCursorByKeys() {
  const int before = listCursor.sel;
  const std::pair<bool, void (ListCursorSupport::*)()> keys[] = {
      {QbGamePad::PUSH_UP(), &ListCursorSupport::PushUp},
      {QbGamePad::PUSH_DOWN(), &ListCursorSupport::PushDown},
      {QbGamePad::PUSH_LEFT(), &ListCursorSupport::PushLeft},
      {QbGamePad::PUSH_RIGHT(), &ListCursorSupport::PushRight},
  };
  bool moved = false;
  for (const auto& [pushed, move] : keys) {
    if (pushed) (listCursor.*move)();
    moved |= pushed;
  }
  // The confirm key counts only in a frame without a direction key, and a click returns false
  // because the cursor stays put.
  if (!moved) {
    Node* row = GetContentsList(listCursor.sel);
    if (row && QbGamePad::PUSH_CIRCLE_ONE()) EventSystem::SendClick(*row);
    return false;
  }
  TargetScrollEnable = true;
  RefreshPictureCursor();
  return listCursor.sel != before;
}

bool ScrollRectPlus::MovePageByKeys() {
  if (!QbGamePad::PUSH_UP() && !QbGamePad::PUSH_DOWN()) return false;
  TargetScrollEnable = true;
  const float viewHeight = viewRect().Size().y;
  const float step = QbGamePad::PUSH_DOWN() ? -moveHardKeyCursorH : moveHardKeyCursorH;
  // The inner min keeps the lower limit from exceeding 0 when the content is shorter than the
  // view. With a view of 400 and content of 1000, a step of 195 down from -500 stops at -600; the
  // next one changes nothing and returns false.
  const float top = std::clamp(nowHardKeyCursorPosY + step, std::min(viewHeight - content->Size().y, 0.f), 0.f);
  setTargetRect(1, top, 2, viewHeight);
  return std::exchange(nowHardKeyCursorPosY, top) != top;
}

}  // namespace Qb::Kivo
