/*
 * Turns a finger's place on the screen into a value, and the value back into anchors for the
 * handle and fill. Drags, and presses beside the handle, end in SetValue, which stores the clamped
 * value and places the parts before it tells the listeners.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Canvas.h"

namespace engine {

void TrackControl::SetValue(float newValue) {
  const float before = value;
  SetValueSilently(newValue);
  if (value != before) onChanged.Emit(value);
}

void TrackControl::SetValueSilently(float newValue) {
  value = Clamp01(newValue);
  PlaceParts();
}

void TrackControl::OnEnable() {
  Control::OnEnable();
  PlaceParts();
}

void TrackControl::PlaceParts() {
  // The start runs over the room the handle leaves: with length 0.25, value 1 spans 0.75 to 1.
  const float start = value * (1 - handleLength);
  if (handle) Span(*handle, start, start + handleLength);
}

void TrackControl::Span(Node& part, float from, float to) const {
  Vec2 min(0), max(1);
  min[axis] = from;
  max[axis] = to;
  part.SetAnchors(min, max);
}

float TrackControl::TrackFraction(Vec2 screen) const {
  const Node& track = handle ? *handle->Parent() : GetNode();
  const Rect area = track.LocalRect();
  return area.Size()[axis] > 0 ? (ScreenToLocal(track, screen) - area.Min())[axis] / area.Size()[axis] : 0;
}

// A press on the handle takes hold of it where it is; one beside it brings it under the finger.
void TrackControl::OnPointerDown(PointerEvent& event) {
  Control::OnPointerDown(event);
  if (event.finger == PointerEvent::kNoFinger) return;
  if (handle && ScreenBounds(*handle).Contains(event.position)) {
    // At value 0.5 and length 0.2 the middle is 0.5, so a finger at 0.55 stores 0.05. OnDrag takes
    // that off again, which keeps the handle from jumping.
    grabOffset = TrackFraction(event.position) - (value * (1 - handleLength) + handleLength / 2);
  } else {
    grabOffset = 0;
    OnDrag(event);
  }
}

void TrackControl::OnDrag(PointerEvent& event) {
  // A handle as long as the track has nowhere to go, and the division below would be by zero.
  if (!AcceptsInput() || handleLength >= 1) return;
  SetValue((TrackFraction(event.position) - grabOffset - handleLength / 2) / (1 - handleLength));
}

void Slider::PlaceParts() {
  TrackControl::PlaceParts();
  if (fill) Span(*fill, 0, Value());
}

ScrollBar::ScrollBar(Node* handle, Direction direction) : TrackControl(direction, handle) { handleLength = 1; }

void ScrollBar::SetHandleSize(float fraction) {
  handleLength = Clamp01(fraction);
  PlaceParts();
}

}  // namespace engine
