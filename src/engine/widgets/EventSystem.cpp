/*
 * Follows each finger from press to release and sends the matching events to the widgets under it.
 * Dispatch first ends the fingers that the input no longer lists, then passes each touch to Track,
 * which raycasts once and uses that hit for pressing, hovering and releasing. The handlers found
 * at the press are held in the finger's state until Release or a drag takes them out. Handlers may
 * close nodes or disable the system in between, so the state is checked again along the way.
 */
#include "engine/widgets/EventSystem.h"

#include "engine/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasWalk.h"

namespace engine {
namespace {

bool IsHit(const Graphic& graphic, const Surroundings& around, Vec2 screen) {
  const Node& node = graphic.GetNode();
  const Rect area = node.LocalRect();
  // Tested in the node's own space, so the margin is in layout units and a rotated node is hit
  // where it is seen.
  return Rect::Between(area.Min() - graphic.tapMargin, area.Max() + graphic.tapMargin)
      .Contains(node.ToLocal(around.canvas->ScreenToWorld(screen)));
}

template <class Handler>
void SendSynthetic(Node& target, void (Handler::*hook)(PointerEvent&)) {
  PointerEvent event;
  SendEvent(&target, hook, event);
}

}  // namespace

EventSystem& EventSystem::Ensure() {
  if (!current) {
    Node& holder = World::Current().Top().AddChild(std::string(kTag));
    holder.tag = kTag;
    holder.Persist();
    current = &holder.Add<EventSystem>();
  }
  return *current;
}

void EventSystem::Dispatch() {
  EventSystem* system = current;
  if (!system || !system->IsRunning()) return;
  const Input& input = Input::Get();
  for (size_t id = 0; id < system->fingers.size(); ++id) {
    if (input.FindTouch(static_cast<int>(id))) continue;
    // A finger can end unseen, in a frame that the game spent in the background.
    Cancel(system->fingers[id]);
    // A lifted finger is still listed in its last frame and cleared here in the next, which is why
    // IsFingerOverUi can answer for it until then.
    system->fingers[id].overUi = false;
  }
  for (const Touch& touch : input.Touches()) {
    // Asked again for each touch, since a handler of the one before may have disabled the system.
    if (system->IsRunning()) system->Track(touch);
  }
  if (input.Wheel() != 0) Scroll();
}

Node* EventSystem::Raycast(Vec2 screen) {
  Node* front = nullptr;
  int frontOrder = std::numeric_limits<int>::min();
  const auto unreachable = [screen](const Surroundings& around) {
    return !around.takesTaps || (around.clip && !around.clip->Contains(screen));
  };
  WalkGraphics(World::Current().Top(), {}, unreachable, [&](Graphic& graphic, const Surroundings& around) {
    // An equal order passes, so of two hits on one order the later, which is in front, wins. With
    // hits on orders 0, 5 and 0 in walk order, the one on 5 stays.
    if (!graphic.takesTaps || around.canvas->SortOrder() < frontOrder || !IsHit(graphic, around, screen)) return;
    front = &graphic.GetNode();
    frontOrder = around.canvas->SortOrder();
  });
  return front;
}

bool EventSystem::IsFingerOverUi(int finger) const {
  return finger >= 0 && finger < std::ssize(fingers) && fingers[finger].overUi;
}

void EventSystem::SendDown(Node& target) { SendSynthetic(target, &DownHandler::OnPointerDown); }
void EventSystem::SendUp(Node& target) { SendSynthetic(target, &UpHandler::OnPointerUp); }
void EventSystem::SendClick(Node& target) { SendSynthetic(target, &ClickHandler::OnClick); }

void EventSystem::OnDisable() {
  for (Finger& finger : fingers) {
    Cancel(finger);
    finger.overUi = false;
  }
}

EventSystem::Finger& EventSystem::FingerOf(int id) {
  // Growing may move the elements, so a reference from an earlier call does not outlast this. Id 2
  // on an empty list makes three entries.
  if (id >= std::ssize(fingers)) fingers.resize(id + 1);
  return fingers[id];
}

void EventSystem::Track(const Touch& touch) {
  Finger& finger = FingerOf(touch.fingerId);
  const bool began = touch.phase == TouchPhase::Began;
  // A finger that begins again while still held first ends its old press, so that the widget below
  // gets its up event.
  if (began) Cancel(finger);
  Node* hit = Raycast(touch.position);
  finger.overUi = hit != nullptr;
  finger.event.finger = touch.fingerId;
  finger.event.position = touch.position;
  finger.event.delta = touch.delta;
  if (began) return Press(finger, hit);
  if (touch.phase == TouchPhase::Cancelled) return Cancel(finger);
  if (!finger.down) return;
  // What was closed under the finger is no longer held, even if it opens again.
  for (Handle<Node>* held : {&finger.pressed, &finger.clickable, &finger.draggable}) {
    if (*held && !(*held)->IsActiveInTree()) *held = nullptr;
  }
  Hover(finger.event, hit);
  Drag(finger);
  // Comes after Drag, so a last move that crosses the threshold can still turn the press into a
  // drag and take the click away.
  if (touch.IsLifted()) Release(finger, hit);
}

void EventSystem::Press(Finger& finger, Node* hit) {
  PointerEvent& event = finger.event;
  event.pressPosition = event.position;
  // The event is reused from press to press, so what Cancel or a handler set in it has to be put
  // back.
  event.cancelled = false;
  event.useDragThreshold = true;
  finger.down = true;
  finger.clickable = FindHandler<ClickHandler>(hit);
  finger.draggable = FindHandler<DragHandler>(hit);
  Node* pressed = FindHandler<DownHandler>(hit);
  // Without a down handler the click handler's node counts as pressed, which Drag needs to tell
  // whether the drag belongs to another node.
  finger.pressed = pressed ? pressed : finger.clickable.Get();
  onPress.Emit(hit);
  Hover(event, hit);
  SendEvent(finger.pressed, &DownHandler::OnPointerDown, event);
  SendEvent(finger.draggable, &DragHandler::OnPotentialDrag, event);
}

void EventSystem::Hover(PointerEvent& event, Node* hit) {
  if (event.hovered.empty() ? !hit : hit && event.hovered.front().Get() == hit) return;
  const auto before = std::exchange(event.hovered, {});
  for (Node* node = hit; node; node = node->Parent()) event.hovered.emplace_back(node);
  // A copy, because a handler may cancel this finger and so change event.hovered during the loops.
  // Nodes in both chains hear nothing: a move between two siblings leaves their parent alone.
  const auto after = event.hovered;
  const auto notify = [&event](const auto& nodes, const auto& except, auto hook) {
    for (Node* node : nodes) {
      if (std::ranges::find(except, node, &Handle<Node>::Get) == except.end()) SendEvent(node, hook, event);
    }
  };
  notify(before, after, &HoverHandler::OnPointerExit);
  notify(after, before, &HoverHandler::OnPointerEnter);
}

void EventSystem::Drag(Finger& finger) {
  PointerEvent& event = finger.event;
  if (!finger.draggable || event.delta == Vec2(0)) return;
  if (!finger.dragging) {
    // Measured from the press, not from the last frame: 6 pixels and then 5 more the same way make
    // 11 and start the drag. Once started, it goes on even back at the press position.
    if (event.useDragThreshold && glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
    finger.dragging = true;
    SendEvent(finger.draggable, &DragHandler::OnBeginDrag, event);
    // When another node takes the drag, such as a list around a button, the pressed one gets its
    // up event now and no click follows. If both are the same node, a click stays possible.
    if (finger.pressed.Get() != finger.draggable.Get()) {
      finger.clickable = nullptr;
      SendEvent(std::exchange(finger.pressed, nullptr), &UpHandler::OnPointerUp, event);
    }
  }
  SendEvent(finger.draggable, &DragHandler::OnDrag, event);
}

// The state is taken out first, because a handler may switch the event system off.
void EventSystem::Release(Finger& finger, Node* hit) {
  if (!std::exchange(finger.down, false)) return;
  PointerEvent& event = finger.event;
  const Handle<Node> clickable = std::exchange(finger.clickable, nullptr);
  const Handle<Node> draggable = std::exchange(finger.draggable, nullptr);
  const bool dragged = std::exchange(finger.dragging, false);
  SendEvent(std::exchange(finger.pressed, nullptr), &UpHandler::OnPointerUp, event);
  // Compares handlers, not graphics: pressing a button's caption and lifting on its icon is still
  // a click.
  if (clickable.Get() == FindHandler<ClickHandler>(hit)) SendEvent(clickable, &ClickHandler::OnClick, event);
  if (dragged) SendEvent(draggable, &DragHandler::OnEndDrag, event);
  Hover(event, nullptr);
}

void EventSystem::Cancel(Finger& finger) {
  if (!finger.down) return;
  // Set before Release, so the up and end-drag handlers can tell this from a finger that was
  // lifted.
  finger.event.cancelled = true;
  Release(finger, nullptr);
}

void EventSystem::Scroll() {
  PointerEvent event{.position = Input::Get().WheelPosition(), .wheel = {0, Input::Get().Wheel()}};
  // The wheel has an event of its own and leaves the state of the fingers untouched.
  SendEvent(FindHandler<WheelHandler>(Raycast(event.position)), &WheelHandler::OnWheel, event);
}

}  // namespace engine
