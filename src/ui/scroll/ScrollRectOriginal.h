// The scroll view under every list. It moves its content inside its own rectangle
// by drag and wheel, with elastic edges and inertia. Flicks in one direction add
// up, and a drag that ends close to where it began still clicks the button there.
#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class ScrollRectOriginal : public Component, public DragHandler, public WheelHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  // The view is always the component's own rectangle, so the last two act alike.
  enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
  using ScrollRectEvent = Signal<Vec2>;

  static constexpr float MAX_DISTANCE = 30;  // screen pixels that a click may wander

  // --- Settings

  Node* content = nullptr;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;             // of the speed, left after a second of coasting
  float scrollSensitivity = 1;                 // layout units to a wheel notch
  float addAccelerationScale = 0.5f;           // of the speed at the start of a drag, added to the drag
  float endDragAccelerationScale = 1;          // multiplies the flick
  float dragAccelerationReductionRate = 0.2f;  // of the gathered speed, left after a frame of dragging
  float accelerationReductionRate = 0.8f;      // the same after a frame of coasting
  Node* viewport = nullptr;                    // not consulted
  ScrollbarVisibility horizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility verticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  float horizontalScrollbarSpacing = 0, verticalScrollbarSpacing = 0;  // without effect, as the view never shrinks
  float verticalScrollbarMinSize = 0.1f;
  bool lastDragButtonOn = true;  // short drags click
  ScrollRectEvent onValueChanged;

  ScrollBar* horizontalScrollbar() const { return bars[0]; }
  ScrollBar* verticalScrollbar() const { return bars[1]; }
  void SetHorizontalScrollbar(ScrollBar* bar) { SetScrollbar(0, bar); }
  void SetVerticalScrollbar(ScrollBar* bar) { SetScrollbar(1, bar); }

  // --- State, in layout units a second

  Vec2 velocity{0};
  Vec2 accVelocity{0};  // gathered over flicks
  Vec2 draggingStartAccVelocity{0};
  Vec2 lastDragVelocity{0};
  float velocityY = 0, accvelocityY = 0, drraggingStartAccvelocityY = 0;  // in whole numbers, for inspection

  Node& viewRect() const { return GetNode(); }
  bool IsActive() const { return IsRunning() && content; }
  bool IsDragging() const { return m_Dragging; }

  // 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 normalizedPosition();
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetNormalizedPosition(Vec2 value);
  void SetNormalizedPosition(float value, int axis);

  virtual void StopMovement() { velocity = accVelocity = Vec2(0); }
  // Goes on with the drag under way from where the content is now.
  void ResetContentStartPosition();

  // --- To a parent's layout the view has no wishes of its own

  static constexpr float minWidth = -1, preferredWidth = -1, minHeight = -1, preferredHeight = -1, flexibleHeight = -1;
  static constexpr int layoutPriority = -1;
  float flexibleWidth = -1;

  void OnEnable() override { RequestLayout(); }
  void OnDisable() override;
  void OnRectChanged() override { RequestLayout(); }
  void OnLayout() override;
  void OnLateUpdate() override;
  void OnWheel(PointerEvent& event) override;
  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  // Leaves an axis that does not scroll as it is.
  virtual void SetContentAnchoredPosition(Vec2 position);

 private:
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SetScrollbar(int axis, ScrollBar* bar);
  void UpdateBounds();
  // What would bring the content back into the view after a move by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  static float RubberDelta(float overStretch, float viewSize);

  void Coast(Vec2 offset, float seconds);
  void Accelerate(float seconds);
  void UpdateScrollbars(Vec2 offset);
  void UpdateScrollbarVisibility();
  void ShowPressUnderDrag(PointerEvent& event);

  std::array<Handle<ScrollBar>, 2> bars;
  Rect m_ContentBounds, m_ViewBounds;  // in the view's space
  Rect m_PrevContentBounds, m_PrevViewBounds;
  Vec2 m_PrevPosition{0};

  Vec2 m_PointerStartLocalCursor{0}, m_PointerLastLocalCursor{0};
  Vec2 m_ContentStartPosition{0};
  Vec2 startPos{0};
  Handle<Button> lastDragButton;
  bool m_Dragging = false;
  bool m_EndDragging = false;  // the flick is still to be applied
  bool followsFinger = false;  // from the start of a drag until it ends or the view is switched off
};

}  // namespace Qb::Kivo
