// The fingers, wheel, keys and pad as they stand in this frame. Positions are screen pixels from the bottom left.
// A touch shows Began in one frame and Ended in a later one, however quick the tap was.
#pragma once

#include <deque>
#include <glm/vec2.hpp>
#include <span>
#include <utility>
#include <vector>

#include "platform/Events.h"

namespace engine {

using platform::EditKey;
using platform::PadAxis;
using platform::PadButton;
using platform::TextEvent;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;  // the lowest number that was free when the finger came down
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{};
  glm::vec2 delta{};  // since the last frame

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct KeyState {
  bool down = false;  // went down in this frame
  bool held = false;  // also true in the frame it goes down
  bool up = false;    // went up in this frame
};

class Input {
 public:
  static Input& Get();

  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // In the order in which the fingers came down. A lifted finger is listed for one last frame.
  std::span<const Touch> Touches() const { return touches; }
  int TouchCount() const { return static_cast<int>(touches.size()); }
  const Touch* FindTouch(int fingerId) const;

  // The primary pointer follows the first touch and stays where that one ended.
  KeyState Pointer() const { return pointer; }
  glm::vec2 PointerPosition() const { return pointerPosition; }
  int64_t PointerPressCount() const { return pointerPresses; }  // tells one press from the next

  // Notches turned in this frame, positive away from the user, and where the mouse was.
  float Wheel() const { return wheel; }
  glm::vec2 WheelPosition() const { return wheelPosition; }

  KeyState BackKey() const { return backKey; }
  // Whether it went down in this frame; whoever asks later in the frame finds that it did not.
  bool TakeBackKey() { return std::exchange(backKey.down, false); }
  bool Pad(PadButton button) const { return pad.buttons[static_cast<size_t>(button)]; }
  float Pad(PadAxis axis) const { return pad.axes[static_cast<size_t>(axis)]; }

  // A text field switches typing on while it has the focus, and then reads this frame's steps in order.
  void StartTextInput(glm::vec2 caret);
  void StopTextInput();
  std::span<const TextEvent> TextEvents() const { return textEvents; }

  // For the engine: queues what the platform reported, and turns the queue into the next frame's state.
  void Feed(const platform::Event& event);
  void BeginFrame();

 private:
  void AgeTouches();
  // False when the change has to wait for the next frame.
  bool Apply(const platform::FingerEvent& event);
  bool Apply(const platform::WheelEvent& event);
  bool Apply(const platform::BackKeyEvent& event);
  bool Apply(const TextEvent& event);
  bool Apply(const platform::PadEvent& event);
  bool Apply(const platform::LinkEvent&) { return true; }
  bool Apply(platform::AppEvent event);
  void FollowFirstTouch();

  std::deque<platform::Event> queue;
  std::vector<Touch> touches;
  std::vector<int64_t> sources;  // of the touches, in the same order
  KeyState pointer;
  int64_t pointerPresses = 0;
  glm::vec2 pointerPosition{};
  float wheel = 0;
  glm::vec2 wheelPosition{};
  KeyState backKey;
  platform::PadEvent pad;
  std::vector<TextEvent> textEvents;
};

}  // namespace engine
