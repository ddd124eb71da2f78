// The controls whose value, 0 to 1, is a place along a track: the slider and the
// scroll bar. The track is the parent of the handle; 0 is its left or bottom end.
#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Layout.h"

namespace engine {

class TrackControl : public Control, public DragHandler {
 public:
  float Value() const { return value; }
  // Runs the listeners if the value changed.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);

  Node* HandleNode() const { return handle; }

  Signal<float> onChanged;

  void OnEnable() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnDrag(PointerEvent& event) override;

 protected:
  TrackControl(Direction direction, Node* handle) : axis(static_cast<int>(direction)), handle(handle) {}

  virtual void PlaceParts();
  // Anchors `part` over this stretch of its parent's length and all of its breadth.
  void Span(Node& part, float from, float to) const;

  float handleLength = 0;  // as a fraction of the track

 private:
  float TrackFraction(Vec2 screen) const;

  int axis;
  Node* handle;
  float value = 0;
  float grabOffset = 0;  // from the middle of the handle to the finger, as a fraction of the track
};

// The handle's size delta is its length and what it is broader than the track. The fill, which is optional, is
// stretched from the start of its parent to the value.
class Slider : public TrackControl {
 public:
  explicit Slider(Node* handle = nullptr, Node* fill = nullptr, Direction direction = Direction::Horizontal)
      : TrackControl(direction, handle), fill(fill) {}

 protected:
  void PlaceParts() override;

 private:
  Node* fill;
};

// The handle is stretched over the fraction of the track that stands for what is in view.
class ScrollBar : public TrackControl {
 public:
  explicit ScrollBar(Node* handle = nullptr, Direction direction = Direction::Vertical);

  float HandleSize() const { return handleLength; }
  void SetHandleSize(float fraction);
};

}  // namespace engine
