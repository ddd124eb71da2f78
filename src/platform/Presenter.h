// Shows what was drawn into a window's back buffer, only the parts of it that changed where the window system allows,
// and tells what the back buffer holds when the next frame begins, so that the renderer can draw only what differs.
//
// With GLX's copy of a sub-buffer the back buffer is never swapped, so it always holds the last frame, and any part of
// it can be shown. With EGL a back buffer that says its age tells it; one that can be kept keeps the last frame; a
// swap with damage shows parts. Elsewhere the whole frame is swapped and nothing is known of the next back buffer.
#pragma once

#include <memory>
#include <span>

#include "platform/Platform.h"

struct SDL_Window;

namespace platform {

class Presenter {
 public:
  // For the window whose context is current. `offscreen` is a window that is never shown, whose single buffer keeps
  // what is drawn into it.
  Presenter(SDL_Window* window, bool offscreen);
  ~Presenter();

  int KeptFrameAge() const;
  void Present(std::span<const WindowPart> parts);

 private:
  struct Ways;
  SDL_Window* window;
  std::unique_ptr<Ways> ways;
};

}  // namespace platform
