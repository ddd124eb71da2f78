/*
 * Scrolls a content node inside a view by finger, wheel and scroll bars, with inertia and a spring
 * at the ends. The pointer handlers and the bars move the content as their events come;
 * OnLateUpdate then lets it coast, works out its speed, refreshes the bars and reports a change.
 * The geometry works on cached bounds, so UpdateBounds has to run after anything that moves or
 * resizes the content and before the bounds are read. Accelerate measures a drag against
 * m_PrevPosition, which is why that is stored only at the end of the frame.
 */
#include "ui/scroll/ScrollRectOriginal.h"

#include "engine/widgets/Canvas.h"

namespace Qb::Kivo {
namespace {

// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float kSameSquared = 1e-10f;
constexpr float kNoticeable = 0.01f;  // layout units
constexpr float kRubberStiffness = 0.55f;
constexpr float kRestingSpeed = 1;
constexpr float kReversalSpeed = 10;
constexpr float kFastUnitsPerFrame = 10;

bool IsZero(Vec2 vector) { return glm::dot(vector, vector) < kSameSquared; }

Node* FirstButtonUnder(const PointerEvent& event) {
  const auto found = std::ranges::find_if(event.hovered, [](Node* node) { return node && node->Get<Button>(); });
  return found == event.hovered.end() ? nullptr : found->Get();
}

}  // namespace

void ScrollRectOriginal::SetScrollbar(int axis, ScrollBar* bar) {
  // The old bar must be unhooked first, or it would go on moving this axis. A null bar just
  // detaches.
  if (bars[axis]) bars[axis]->onChanged.Remove(*this);
  bars[axis] = bar;
  if (bar) {
    bar->onChanged.Add(*this, [this, axis](float value) {
      if (IsRunning()) SetNormalizedPosition(value, axis);
    });
  }
  RequestLayout();
}

void ScrollRectOriginal::OnDisable() {
  velocity = accVelocity = Vec2(0);
  // The end of the drag never arrives at a view that was closed under the finger.
  m_Dragging = m_EndDragging = followsFinger = false;
  lastDragButton = nullptr;
}

void ScrollRectOriginal::OnLayout() {
  if (!IsActive()) return;
  UpdateBounds();
  UpdateScrollbars(Vec2(0));
  // Keeps a shift made by the layout from being read as finger speed in Accelerate.
  m_PrevPosition = content->AnchoredPosition();
}

// --- Geometry

void ScrollRectOriginal::UpdateBounds() {
  m_ViewBounds = viewRect().LocalRect();
  if (!content) return;
  // Through the nodes between the two rather than through the world, which keeps the precision of layout units.
  const Rect own = content->LocalRect();
  Vec2 first = own.Min(), second = own.Max();
  for (const Node* node = content; node && node != &viewRect(); node = node->Parent()) {
    first = first * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
    second = second * Vec2(node->LocalScale()) + Vec2(node->LocalPosition());
  }
  // A negative scale swaps the corners, so they are sorted only after the walk.
  const Vec2 min = glm::min(first, second), max = glm::max(first, second);
  // Content smaller than the view is treated as filling it, with the gap shared out by the pivot.
  // In a view 500 high, content of 300 with its pivot at the top gets all 200 below it and so
  // rests at the top.
  const Vec2 shortfall = glm::max(m_ViewBounds.Size() - (max - min), Vec2(0));
  m_ContentBounds = Rect::Between(min - shortfall * content->Pivot(), max + shortfall * (1.f - content->Pivot()));
}

Vec2 ScrollRectOriginal::CalculateOffset(Vec2 delta) const {
  // Below this an offset is rounding, and springing back from it would swallow the list's speed.
  constexpr float kRounding = 0.001f;
  Vec2 offset(0);
  if (movementType == MovementType::Unrestricted) return offset;
  // The result is the correction that brings the content back to the edge after a move by delta.
  // With a view from 0 to 500 and content that would end at 300, it is 200. Both ends cannot be
  // short at once, because UpdateBounds pads the content to the view's size.
  const Vec2 pastMin = m_ViewBounds.Min() - (m_ContentBounds.Min() + delta);
  const Vec2 pastMax = m_ViewBounds.Max() - (m_ContentBounds.Max() + delta);
  for (int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    if (pastMin[axis] < -kRounding) {
      offset[axis] = pastMin[axis];
    } else if (pastMax[axis] > kRounding) {
      offset[axis] = pastMax[axis];
    }
  }
  return offset;
}

float ScrollRectOriginal::RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The stretch grows ever more slowly and stays below the view's size: in a view of 500, pulling
  // 100 too far shows about 50. The sign of overStretch is kept.
  return std::copysign((1 - 1 / (std::abs(overStretch) * kRubberStiffness / viewSize + 1)) * viewSize, overStretch);
}

void ScrollRectOriginal::SetContentAnchoredPosition(Vec2 position) {
  const Vec2 current = content->AnchoredPosition();
  for (int axis : {0, 1}) {
    // An axis that does not scroll keeps its place, whatever the caller asks for.
    if (!Scrolls(axis)) position[axis] = current[axis];
  }
  if (IsZero(position - current)) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

Vec2 ScrollRectOriginal::normalizedPosition() {
  UpdateBounds();
  const Vec2 hidden = m_ContentBounds.Size() - m_ViewBounds.Size();
  const Vec2 passed = m_ViewBounds.Min() - m_ContentBounds.Min();
  Vec2 position;
  // 0 is the minimum end and 1 the maximum: with a view from 0 to 500 and content from -300 to 700
  // it is 300 / 500 = 0.6. Content pulled past an end gives values outside that range. When
  // nothing is hidden the answer is just 0 or 1, which avoids dividing by almost nothing.
  for (int axis : {0, 1}) position[axis] = hidden[axis] > kNoticeable ? passed[axis] / hidden[axis] : passed[axis] > 0;
  return position;
}

void ScrollRectOriginal::SetNormalizedPosition(Vec2 value) {
  for (int axis : {0, 1}) SetNormalizedPosition(value[axis], axis);
}

void ScrollRectOriginal::SetNormalizedPosition(float value, int axis) {
  if (!content) return;
  UpdateBounds();
  const float hidden = (m_ContentBounds.Size() - m_ViewBounds.Size())[axis];
  // The inverse of normalizedPosition: in the same example a value of 1 gives 0 - 500 + 300 =
  // -200, which brings the content's top to the view's.
  const float move = m_ViewBounds.Min()[axis] - value * hidden - m_ContentBounds.Min()[axis];
  if (std::abs(move) <= kNoticeable) return;
  Vec2 position = content->AnchoredPosition();
  position[axis] += move;
  content->SetAnchoredPosition(position);
  // Otherwise a flick still running would carry the content away from where the bar put it.
  velocity[axis] = 0;
  UpdateBounds();
}

// --- The frame

void ScrollRectOriginal::OnLateUpdate() {
  if (!content) return;
  UpdateBounds();
  UpdateScrollbarVisibility();
  const Vec2 offset = CalculateOffset(Vec2(0));
  // Accelerate divides by the frame's length, so a frame of zero length is skipped.
  if (const auto seconds = static_cast<float>(Time::UnscaledDelta()); seconds > 0) {
    if (!m_Dragging && !(IsZero(offset) && IsZero(velocity))) Coast(offset, seconds);
    if (inertia) Accelerate(seconds);
  }
  if (inertia) {
    velocityY = std::trunc(velocity.y);
    accvelocityY = std::trunc(accVelocity.y);
    drraggingStartAccvelocityY = std::trunc(draggingStartAccVelocity.y);
  }

  const Vec2 position = content->AnchoredPosition();
  // A list at rest stops here, so listeners hear only of real changes.
  if (m_ViewBounds == m_PrevViewBounds && m_ContentBounds == m_PrevContentBounds && position == m_PrevPosition) return;
  UpdateScrollbars(offset);
  onValueChanged.Emit(normalizedPosition());
  m_PrevPosition = content->AnchoredPosition();
  m_PrevViewBounds = m_ViewBounds;
  m_PrevContentBounds = m_ContentBounds;
}

void ScrollRectOriginal::Coast(Vec2 offset, float seconds) {
  const Vec2 start = content->AnchoredPosition();
  Vec2 position = start;
  for (int axis : {0, 1}) {
    float& speed = velocity[axis];
    if (movementType == MovementType::Elastic && offset[axis] != 0) {
      // SmoothDamp also updates speed, so the spring takes over the flick's speed smoothly.
      position[axis] = SmoothDamp(start[axis], start[axis] + offset[axis], speed, elasticity, seconds);
    } else if (inertia) {
      // The rate is what remains after a second, whatever the frame rate: with 0.25, half a second
      // leaves half the speed.
      speed *= std::pow(decelerationRate, seconds);
      if (std::abs(speed) < kRestingSpeed) speed = 0;
      position[axis] += speed * seconds;
    } else {
      speed = 0;
    }
  }
  if (IsZero(velocity)) return;
  if (movementType == MovementType::Clamped) position += CalculateOffset(position - start);
  SetContentAnchoredPosition(position);
}

void ScrollRectOriginal::Accelerate(float seconds) {
  // Applied once a frame, unlike the deceleration in Coast, which goes by time.
  accVelocity *= m_Dragging ? dragAccelerationReductionRate : accelerationReductionRate;
  if (!m_Dragging && !m_EndDragging) return;
  const bool released = std::exchange(m_EndDragging, false);
  // On release Coast may already have moved the content this frame, so the speed of the last
  // dragged frame is used instead of a new measurement.
  const Vec2 drag = released ? lastDragVelocity : (content->AnchoredPosition() - m_PrevPosition) / seconds;
  for (int axis : {0, 1}) {
    float &gathered = accVelocity[axis], &carried = draggingStartAccVelocity[axis];
    if (drag[axis] != 0) {
      // For example, a drag of 200 with 1000 carried over at a scale of 0.1 adds 300; the release
      // frame scales that sum once more.
      gathered += (drag[axis] + carried * addAccelerationScale) * (released ? endDragAccelerationScale : 1);
    }
    // Dragging against the gathered speed drops it at once, so the list does not run on the old
    // way.
    if (gathered > 0 ? drag[axis] <= -kReversalSpeed : drag[axis] >= kReversalSpeed) gathered = 0;

    // The speed carried over from the last flick lasts only while the list keeps moving fast its way.
    const bool slow = std::abs(gathered) <= kFastUnitsPerFrame / seconds;
    const bool opposed = (carried < -kRestingSpeed && gathered > kRestingSpeed) ||
                         (carried > kRestingSpeed && gathered < -kRestingSpeed);
    if ((axis == 0 || std::abs(carried) > kRestingSpeed) && (slow || opposed)) carried = 0;
  }
  // Reached only during a drag and in its release frame; afterwards Coast alone changes the speed.
  velocity = accVelocity;
  lastDragVelocity = drag;
}

void ScrollRectOriginal::UpdateScrollbars(Vec2 offset) {
  const Vec2 position = normalizedPosition();
  for (int axis : {0, 1}) {
    if (!bars[axis]) continue;
    const float length = m_ContentBounds.Size()[axis];
    // The handle shrinks while the content is overstretched: a view of 500 over 1000 gives 0.5,
    // and 0.4 when pulled 100 past the end.
    const float size = length > 0 ? (m_ViewBounds.Size()[axis] - std::abs(offset[axis])) / length : 1;
    bars[axis]->SetHandleSize(axis == 1 ? std::max(size, verticalScrollbarMinSize) : size);
    bars[axis]->SetValueSilently(position[axis]);
  }
}

void ScrollRectOriginal::UpdateScrollbarVisibility() {
  for (int axis : {1, 0}) {
    const auto mode = axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility;
    if (!bars[axis] || mode == ScrollbarVisibility::Permanent) continue;
    bars[axis]->GetNode().SetActive(m_ContentBounds.Size()[axis] > m_ViewBounds.Size()[axis] + kNoticeable);
  }
}

// --- The finger and the wheel

void ScrollRectOriginal::OnWheel(PointerEvent& event) {
  if (!IsActive()) return;
  UpdateBounds();
  Vec2 delta(event.wheel.x, -event.wheel.y);
  if (horizontal != vertical) {
    // A list with one axis takes the stronger wheel direction, so a sideways wheel also moves a
    // vertical list.
    const float larger = std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y;
    delta = vertical ? Vec2(0, larger) : Vec2(larger, 0);
  }
  delta *= scrollSensitivity;
  if (movementType == MovementType::Clamped) delta += CalculateOffset(delta);
  SetContentAnchoredPosition(content->AnchoredPosition() + delta);
}

void ScrollRectOriginal::OnPotentialDrag(PointerEvent& event) {
  event.useDragThreshold = false;
  // The press stops the coasting, but accVelocity stays, and OnBeginDrag carries it into the new
  // drag.
  velocity = Vec2(0);
}

void ScrollRectOriginal::OnBeginDrag(PointerEvent& event) {
  if (!IsActive()) return;
  UpdateBounds();
  // Measured from the press and not from the present position, so movement made in between is not
  // lost.
  m_PointerStartLocalCursor = ScreenToLocal(viewRect(), event.pressPosition);
  m_ContentStartPosition = content->AnchoredPosition();
  m_Dragging = followsFinger = true;
  m_EndDragging = false;
  draggingStartAccVelocity = accVelocity;
  lastDragVelocity = Vec2(0);  // a drag that ends in its first frame must not repeat the last flick
  startPos = event.pressPosition;
  lastDragButton = nullptr;
}

void ScrollRectOriginal::OnDrag(PointerEvent& event) {
  const Vec2 cursor = ScreenToLocal(viewRect(), event.position);
  // The sum is not finite if either coordinate is not, so one test covers both.
  if (!IsActive() || !followsFinger || !std::isfinite(cursor.x + cursor.y)) return;
  UpdateBounds();
  m_PointerLastLocalCursor = cursor;
  // Worked out from the start of the drag each time, so the stretch taken off below does not add
  // up from event to event.
  Vec2 position = m_ContentStartPosition + cursor - m_PointerStartLocalCursor;
  const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has put the content exactly at the edge; this lets it out again by the damped
    // part, about 50 for a pull of 100 in a view of 500.
    for (int axis : {0, 1}) position[axis] -= RubberDelta(offset[axis], m_ViewBounds.Size()[axis]);
  }
  SetContentAnchoredPosition(position);
  if (lastDragButtonOn) ShowPressUnderDrag(event);
}

// Only the first button that the drag met is ever shown pressed.
void ScrollRectOriginal::ShowPressUnderDrag(PointerEvent& event) {
  for (const Node* node : event.hovered) {
    Button* button = node ? node->Get<Button>() : nullptr;
    if (!button) continue;
    if (!lastDragButton) lastDragButton = button;
    if (button == lastDragButton.Get()) return button->OnPointerDown(event);
  }
}

void ScrollRectOriginal::OnEndDrag(PointerEvent& event) {
  // A second end, or one after OnDisable, finds the flag cleared and does nothing.
  if (!std::exchange(followsFinger, false)) return;
  m_Dragging = false;
  m_EndDragging = true;
  if (lastDragButtonOn && lastDragButton) std::exchange(lastDragButton, nullptr)->OnPointerUp(event);
  // A drag that ends within MAX_DISTANCE of its press counts as a tap, and the click goes to the
  // first button under the pointer.
  if (event.cancelled || glm::distance(event.position, startPos) >= MAX_DISTANCE) return;
  SendEvent(FirstButtonUnder(event), &ClickHandler::OnClick, event);
}

void ScrollRectOriginal::ResetContentStartPosition() {
  // Rebases the drag on the last cursor and the present content position, so the next OnDrag does
  // not pull the content back to where the drag began. followsFinger stays set, so the finger
  // keeps its hold, though Accelerate no longer sees a drag.
  if (!std::exchange(m_Dragging, false)) return;
  m_PointerStartLocalCursor = m_PointerLastLocalCursor;
  m_ContentStartPosition = content->AnchoredPosition();
}

}  // namespace Qb::Kivo
