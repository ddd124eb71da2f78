// An SDL window with its OpenGL ES 3 context, on the desktop or off screen. Both ways of opening one throw
// StartError when they cannot.
#pragma once

#include <glm/vec2.hpp>
#include <memory>

struct SDL_Window;

namespace platform {

class Window {
 public:
  // Resizable, and at first as tall as the desktop comfortably allows.
  static std::unique_ptr<Window> OpenOnDesktop();
  static std::unique_ptr<Window> OpenOffscreen(glm::ivec2 size);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return handle; }
  // Mouse positions count in points, which are larger than pixels on a dense display.
  glm::ivec2 SizeInPoints() const;
  glm::ivec2 SizeInPixels() const;

 private:
  explicit Window(bool offscreen);
  void Open(glm::ivec2 size, unsigned flags);

  SDL_Window* handle = nullptr;
  void* context = nullptr;
};

}  // namespace platform
