#include "platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <numeric>

#include "platform/Events.h"
#include "platform/Settings.h"

namespace platform {
namespace {

constexpr float kShareOfDesktopHeight = 0.9f;
constexpr glm::ivec2 kSmallestSize{180, 320};

// SDL falls back on drivers that show nothing. That is no use to a player who did not ask for one.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

Window::Window(bool offscreen) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr,
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
  // On the desktop an interrupt becomes a quit event, which saves first. Off screen nobody reads that event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(fmt::format("no display: {}", SDL_GetError()));
}

Window::~Window() {
  if (context) SDL_GL_DeleteContext(context);
  if (handle) SDL_DestroyWindow(handle);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::OpenOnDesktop() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  std::unique_ptr<Window> window(new Window(false));
  if (FellBackToNoDisplay()) throw StartError("no display: neither an X11 nor a Wayland session was found");

  SDL_Rect desktop{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // The screen's exact proportions, or a sliver of the letterbox would show along one edge.
  constexpr int kHeightStep = kScreenHeight / std::gcd(kScreenWidth, kScreenHeight);
  const int room = std::min(static_cast<int>(desktop.h * kShareOfDesktopHeight), kScreenHeight);
  const int height = room - room % kHeightStep;
  window->Open({height * kScreenWidth / kScreenHeight, height}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window->handle, kSmallestSize.x, kSmallestSize.y);
  return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(glm::ivec2 size) {
  std::unique_ptr<Window> window(new Window(true));
  window->Open(size, SDL_WINDOW_HIDDEN);
  return window;
}

void Window::Open(glm::ivec2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  handle = SDL_CreateWindow("Kivora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
  if (handle) context = SDL_GL_CreateContext(handle);
  if (!context) throw StartError(fmt::format("cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
}

glm::ivec2 Window::SizeInPoints() const {
  glm::ivec2 size;
  SDL_GetWindowSize(handle, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::SizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
  return size;
}

}  // namespace platform
