// On X11 the clipboard is no store but a promise: the window that copied answers whoever pastes, and the text goes with
// that window when the game quits. A desktop with a clipboard manager takes the text over when asked to, as it does
// for other programs, so that a shared link can still be pasted after the game has closed.
#pragma once

#include <cstdint>

struct SDL_Window;

namespace platform {

class ClipboardHandover {
 public:
  // Notes which window of the game holds the clipboard; call it right after copying.
  void Copied(SDL_Window* window);

  // Asks the clipboard manager to keep what the game copied, and answers its questions until it has, a second at
  // most. Does nothing once another program has copied, where nobody manages the clipboard, or off X11.
  void HandOver(SDL_Window* window);

 private:
  unsigned long owner = 0;  // an X window, or none
};

}  // namespace platform
