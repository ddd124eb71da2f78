// An SDL window with its OpenGL ES 3 context, on the desktop or off screen. Both ways of opening one throw
// StartError when they cannot.
#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>

#include "platform/Platform.h"

struct SDL_Window;

namespace platform {

class Presenter;

// Where the window was left, in points of the desktop, so that the next run opens it there. It is kept in a file of
// its own beside the settings file, never with the saves. The size is the one it has outside full screen.
struct WindowPlace {
  std::optional<glm::ivec2> position;  // of the top left corner; none lets the desktop choose
  glm::ivec2 size{};
  bool fullscreen = false;

  // Nothing when the file is missing or does not hold a place.
  static std::optional<WindowPlace> Read(const std::filesystem::path& file);
  bool Write(const std::filesystem::path& file) const;
  bool operator==(const WindowPlace&) const = default;
};

class Window {
 public:
  // Resizable, and at first as tall as the desktop comfortably allows, unless it is opened where it was left. A place
  // that lies off every display, as after a monitor has gone, is dropped, and a size is kept within the desktop.
  static std::unique_ptr<Window> OpenOnDesktop(const std::optional<WindowPlace>& left = {});
  static std::unique_ptr<Window> OpenOffscreen(glm::ivec2 size);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Handle() const { return handle; }
  // Mouse positions count in points, which are larger than pixels on a dense display.
  glm::ivec2 SizeInPoints() const;
  glm::ivec2 SizeInPixels() const;

  bool IsFullscreen() const;
  // Fills the display that the window is on, or returns to the size and place it had before.
  void ToggleFullscreen();
  // To be kept for the next run.
  WindowPlace Place() const;

  // See Platform.
  int KeptFrameAge() const;
  void Present(std::span<const WindowPart> parts);

 private:
  explicit Window(bool offscreen);
  bool offscreen;
  void Open(glm::ivec2 size, unsigned flags, const std::optional<glm::ivec2>& position = {});

  SDL_Window* handle = nullptr;
  void* context = nullptr;
  std::unique_ptr<Presenter> presenter;
  std::optional<WindowPlace> beforeFullscreen;  // what full screen hides
};

}  // namespace platform
