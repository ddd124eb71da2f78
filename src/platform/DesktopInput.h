// Turns a desktop's mouse, keyboard, touch screen, pad and window events into a phone's: the left button is a finger,
// the right button holds a second one, Escape is the back key, and minimising is going to the background. F11 and
// Alt+Enter ask the window to fill the screen or to leave it, which the game never hears of.
#pragma once

#include <utility>
#include <vector>

#include "platform/Platform.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace platform {

class DesktopInput {
 public:
  // `letterbox` is in the window's points, as mouse positions are.
  void Translate(const SDL_Event& event, const Letterbox& letterbox, std::vector<Event>& events);

  // Whether F11 or Alt+Enter has been pressed since this was last taken.
  bool TakeFullscreenToggle() { return std::exchange(fullscreenToggled, false); }

  bool typing = false;

 private:
  void TranslateKey(const SDL_KeyboardEvent& key, std::vector<Event>& events);
  void TranslateWindow(const SDL_WindowEvent& window, std::vector<Event>& events);
  void TranslatePad(const SDL_Event& event, std::vector<Event>& events);

  glm::vec2 secondFinger{};
  bool minimised = false;
  bool fullscreenToggled = false;
  PadEvent pad;
};

}  // namespace platform
