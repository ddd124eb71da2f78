/*
 * Turns platform events into the input state of one frame. Feed only queues; BeginFrame ages last
 * frame's touches, clears what lasts one frame and applies events from the front until one
 * refuses. That event and all behind it stay queued, so order is kept and a quick tap is spread
 * over two frames. The primary pointer is derived last, from the touches that result.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cassert>

#include "platform/Platform.h"

namespace engine {
namespace {

Input* current = nullptr;

}  // namespace

Input& Input::Get() {
  assert(current);
  return *current;
}

Input::Input() { current = this; }
Input::~Input() { current = nullptr; }

// The result points into the touch list, so it holds only until the next BeginFrame.
const Touch* Input::FindTouch(int fingerId) const {
  const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

void Input::StartTextInput(glm::vec2 caret) { platform::Platform::Get().SetTextInput(true, caret); }
void Input::StopTextInput() { platform::Platform::Get().SetTextInput(false, {}); }

void Input::Feed(const platform::Event& event) { queue.push_back(event); }

void Input::BeginFrame() {
  AgeTouches();
  wheel = 0;
  backKey.down = backKey.up = false;
  textEvents.clear();
  // A refused event is left at the front, and the next frame tries it again first.
  while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
    queue.pop_front();
  }
  FollowFirstTouch();
}

void Input::AgeTouches() {
  // Runs backwards so that erasing does not shift the entries still to be visited. Both lists lose
  // the same index, which keeps each source beside its touch.
  for (size_t i = touches.size(); i-- > 0;) {
    if (touches[i].IsLifted()) {
      touches.erase(touches.begin() + i);
      sources.erase(sources.begin() + i);
    } else {
      touches[i].phase = TouchPhase::Stationary;
      touches[i].delta = {};
    }
  }
}

bool Input::Apply(const platform::FingerEvent& event) {
  using Kind = platform::FingerEvent::Kind;
  // A press may take the focus from a text field, which has to get what was typed before it.
  if (event.kind == Kind::Down && !textEvents.empty()) return false;
  const size_t index = std::ranges::find(sources, event.source) - sources.begin();
  if (index == sources.size()) {
    if (event.kind != Kind::Down) return true;  // of a finger that was cancelled
    // With 0 and 2 in use, the new finger gets 1.
    int fingerId = 0;
    while (FindTouch(fingerId)) ++fingerId;
    touches.push_back({fingerId, TouchPhase::Began, event.position});
    sources.push_back(event.source);
    return true;
  }

  Touch& touch = touches[index];
  // A new touch has to show Began for a whole frame, and a lifted one has to leave the list before
  // its source can press again.
  if (touch.phase == TouchPhase::Began || touch.IsLifted()) return false;
  if (event.position != touch.position) touch.phase = TouchPhase::Moved;
  // Set after Moved, so a finger that moves and lifts at once reads as Ended, with the movement
  // still in its delta.
  if (event.kind == Kind::Up) touch.phase = TouchPhase::Ended;
  // Several moves in a frame add up: from 10 to 13 to 18 gives 8.
  touch.delta += event.position - touch.position;
  touch.position = event.position;
  return true;
}

bool Input::Apply(const platform::WheelEvent& event) {
  wheel += event.notches;
  wheelPosition = event.position;
  return true;
}

bool Input::Apply(const platform::BackKeyEvent& event) {
  // Repeated downs of a held key, and ups of a key not held, change nothing.
  if (event.down == backKey.held) return true;
  // One change per frame, and none ahead of text that was typed before it.
  if (backKey.down || backKey.up || !textEvents.empty()) return false;
  backKey = {.down = event.down, .held = event.down, .up = !event.down};
  return true;
}

bool Input::Apply(const TextEvent& event) {
  textEvents.push_back(event);
  return true;
}

bool Input::Apply(const platform::PadEvent& event) {
  pad = event;
  return true;
}

bool Input::Apply(platform::AppEvent event) {
  if (event != platform::AppEvent::FocusLost && event != platform::AppEvent::Pause) return true;
  // Cancelling now would hide the Began of a touch from this frame's readers.
  if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
  for (Touch& touch : touches) {
    if (!touch.IsLifted()) touch.phase = TouchPhase::Cancelled;
  }
  return true;
}

void Input::FollowFirstTouch() {
  const bool held = std::ranges::any_of(touches, [](const Touch& touch) { return !touch.IsLifted(); });
  // The right side still reads last frame's `held`, which is how the edges are found.
  pointer = {.down = held && !pointer.held, .held = held, .up = !held && pointer.held};
  if (pointer.down) ++pointerPresses;
  if (!touches.empty()) pointerPosition = touches.front().position;
}

}  // namespace engine
