// What a finger does to widgets. A component takes part by also deriving from the
// handlers it wants. An event climbs from the graphic under the finger to the
// nearest node with a running handler of its kind, and reaches all of them there.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct PointerEvent {
  static constexpr int kNoFinger = -1;

  int finger = kNoFinger;  // none for the wheel and for synthetic events
  Vec2 position{0};        // screen pixels from the bottom left
  Vec2 pressPosition{0};
  Vec2 delta{0};                 // since the last frame
  Vec2 wheel{0};                 // notches; y is positive away from the player
  bool cancelled = false;        // the touch was taken away rather than lifted
  bool useDragThreshold = true;  // a handler of OnPotentialDrag may clear it
  // The node of the graphic under the finger, then its ancestors.
  std::vector<Handle<Node>> hovered;
};

class DownHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Goes to the node that was pressed, wherever the finger is by then.
class UpHandler {
 public:
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

// A release over the node that was pressed, unless a drag on another node came in between.
class ClickHandler {
 public:
  virtual void OnClick(PointerEvent& event) = 0;
};

// Sent only while a finger is down, to every node that it comes over or leaves, ancestors included.
class HoverHandler {
 public:
  virtual void OnPointerEnter(PointerEvent& /*event*/) {}
  virtual void OnPointerExit(PointerEvent& /*event*/) {}
};

class DragHandler {
 public:
  virtual void OnPotentialDrag(PointerEvent& /*event*/) {}  // at the press
  virtual void OnBeginDrag(PointerEvent& /*event*/) {}
  virtual void OnDrag(PointerEvent& event) = 0;  // in each frame in which the finger moved
  virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

class WheelHandler {
 public:
  virtual void OnWheel(PointerEvent& event) = 0;
};

// Calls `hook` on every running handler on `node`, which may be null.
template <class Handler>
void SendEvent(const Node* node, void (Handler::*hook)(PointerEvent&), PointerEvent& event) {
  // By index, because a handler may add components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsRunning()) (handler->*hook)(event);
  }
}

// `node` or its nearest ancestor that has a running handler, or null.
template <class Handler>
Node* FindHandler(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}

}  // namespace engine
