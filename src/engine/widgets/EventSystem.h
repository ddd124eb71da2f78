// Turns the frame's touches and wheel into pointer events on widgets, keeping one
// state for each finger. There is one, on a persistent node that the first canvas
// brings into being; disabling the component switches all pointer events off.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/Signal.h"

namespace engine {

struct Touch;

class EventSystem : public Component {
 public:
  static constexpr std::string_view kTag = "EventSystem";
  static constexpr float kDragThreshold = 10;  // screen pixels

  static EventSystem* Current() { return current; }  // null before the first canvas
  static EventSystem& Ensure();

  // The engine's call, once a frame after the input snapshot and before the updates.
  static void Dispatch();

  // The node of the frontmost graphic that takes taps at a screen position, or null.
  static Node* Raycast(Vec2 screen);
  // Still answers in the frame in which the finger lifts.
  bool IsFingerOverUi(int finger) const;

  // Synthetic events for the handlers on `target` itself.
  static void SendDown(Node& target);
  static void SendUp(Node& target);
  static void SendClick(Node& target);

  // Raised at every press, before its events, with the node under the finger or null.
  Signal<Node*> onPress;

  void OnDisable() override;

 private:
  struct Finger {
    PointerEvent event;
    Handle<Node> pressed, clickable, draggable;
    bool down = false;
    bool dragging = false;
    bool overUi = false;
  };

  Finger& FingerOf(int id);
  void Track(const Touch& touch);
  void Press(Finger& finger, Node* hit);
  static void Hover(PointerEvent& event, Node* hit);
  static void Drag(Finger& finger);
  static void Release(Finger& finger, Node* hit);
  static void Cancel(Finger& finger);
  static void Scroll();

  static inline Handle<EventSystem> current;
  std::vector<Finger> fingers;  // by finger id
};

// Runs listeners for the pointer events on its node, for a behaviour that does not handle them itself.
class PointerTrigger : public Component,
                       public DownHandler,
                       public UpHandler,
                       public ClickHandler,
                       public HoverHandler {
 public:
  Signal<> onDown, onUp, onEnter, onExit, onClick;

  void OnPointerDown(PointerEvent&) override { onDown.Emit(); }
  void OnPointerUp(PointerEvent&) override { onUp.Emit(); }
  void OnPointerEnter(PointerEvent&) override { onEnter.Emit(); }
  void OnPointerExit(PointerEvent&) override { onExit.Emit(); }
  void OnClick(PointerEvent&) override { onClick.Emit(); }
};

}  // namespace engine
