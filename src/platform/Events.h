// What the platform tells the engine. Positions are already on the game's screen: 1080 x 1920, from the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <variant>

namespace platform {

inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;
inline constexpr float kScreenDpi = 406.4f;

struct FingerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int64_t source;  // tells fingers apart; any number that stays the same from down to up
  glm::vec2 position;
};

struct WheelEvent {
  float notches;  // positive away from the user
  glm::vec2 position;
};

struct BackKeyEvent {
  bool down;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// One step of typing into a text field.
struct TextEvent {
  enum class Kind {
    Insert,   // typed or pasted text
    Compose,  // the input method's unfinished text, replacing the one before; empty when it ends
    Key,
  };
  Kind kind;
  std::string text;
  EditKey key = EditKey::Enter;
};

enum class PadButton { South, East, West, North, LeftShoulder, RightShoulder, Count };
// Sticks and the cross run from -1 to 1, to the right and downwards; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, CrossX, CrossY, Count };

// The whole state of the first game pad, sent when it changes.
struct PadEvent {
  std::array<bool, static_cast<size_t>(PadButton::Count)> buttons{};
  std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};

  bool operator==(const PadEvent&) const = default;
};

// Always in scheme form.
struct LinkEvent {
  std::string address;
};

// Exposed: what the window showed has been lost, and has to be drawn again.
enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Exposed, LowMemory, Quit };

using Event = std::variant<FingerEvent, WheelEvent, BackKeyEvent, TextEvent, PadEvent, LinkEvent, AppEvent>;

}  // namespace platform
