#include "platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <toml++/toml.h>

#include <glm/common.hpp>
#include <numeric>

#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Presenter.h"
#include "platform/Settings.h"

namespace platform {
namespace {

constexpr float kShareOfDesktopHeight = 0.9f;
constexpr glm::ivec2 kSmallestSize{180, 320};
// How much of a kept window must lie on a display for the player to see it and drag it back.
constexpr glm::ivec2 kVisibleGrip{64, 64};

// SDL falls back on drivers that show nothing. That is no use to a player who did not ask for one.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

bool LiesOnADisplay(glm::ivec2 position, glm::ivec2 size) {
  const SDL_Rect window{position.x, position.y, size.x, size.y};
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds, shared;
    if (SDL_GetDisplayBounds(display, &bounds) != 0 || !SDL_IntersectRect(&window, &bounds, &shared)) continue;
    if (shared.w >= kVisibleGrip.x && shared.h >= kVisibleGrip.y) return true;
  }
  return false;
}

// The usable part of the display that holds most of the window, or of the first one.
SDL_Rect UsableBounds(const std::optional<glm::ivec2>& position, glm::ivec2 size) {
  int display = 0;
  if (position) {
    const SDL_Rect window{position->x, position->y, size.x, size.y};
    display = std::max(SDL_GetRectDisplayIndex(&window), 0);
  }
  SDL_Rect bounds{0, 0, kScreenWidth, kScreenHeight};
  SDL_GetDisplayUsableBounds(display, &bounds);
  return bounds;
}

}  // namespace

std::optional<WindowPlace> WindowPlace::Read(const std::filesystem::path& file) {
  const ReadResult content = ReadFile(file);
  if (!content.Found()) return std::nullopt;
  try {
    const toml::table table = toml::parse(AsText(content.bytes));
    const auto number = [&](std::string_view key) { return table[key].value<int>(); };
    if (!number("width") || !number("height")) return std::nullopt;
    WindowPlace place{.size = {*number("width"), *number("height")}, .fullscreen = table["fullscreen"].value_or(false)};
    if (number("x") && number("y")) place.position = glm::ivec2(*number("x"), *number("y"));
    return place;
  } catch (const toml::parse_error&) {
    return std::nullopt;
  }
}

bool WindowPlace::Write(const std::filesystem::path& file) const {
  std::string text = "# Where the game's window was left. Removing this file opens it in the middle again.\n";
  if (position) text += fmt::format("x = {}\ny = {}\n", position->x, position->y);
  text += fmt::format("width = {}\nheight = {}\nfullscreen = {}\n", size.x, size.y, fullscreen);
  // A window left where it was costs the quit no write.
  if (const ReadResult kept = ReadFile(file); kept.Found() && AsText(kept.bytes) == text) return true;
  return WriteFile(file, AsBytes(text)).Ok();
}

Window::Window(bool offscreen) : offscreen(offscreen) {
  // On the desktop the player's own choice of driver holds, also after a window off screen in the same process.
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // On the desktop an interrupt becomes a quit event, which saves first. Off screen nobody reads that event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartError(fmt::format("no display: {}", SDL_GetError()));
}

Window::~Window() {
  presenter.reset();
  if (context) SDL_GL_DeleteContext(context);
  if (handle) SDL_DestroyWindow(handle);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::OpenOnDesktop(const std::optional<WindowPlace>& left) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  std::unique_ptr<Window> window(new Window(false));
  if (FellBackToNoDisplay()) throw StartError("no display: neither an X11 nor a Wayland session was found");

  WindowPlace place;
  if (left && left->size.x >= kSmallestSize.x && left->size.y >= kSmallestSize.y) {
    place = *left;
    if (place.position && !LiesOnADisplay(*place.position, place.size)) place.position.reset();
    const SDL_Rect desktop = UsableBounds(place.position, place.size);
    place.size = glm::clamp(place.size, kSmallestSize, glm::max(glm::ivec2(desktop.w, desktop.h), kSmallestSize));
  } else {
    const SDL_Rect desktop = UsableBounds({}, {});
    // The screen's exact proportions, or a sliver of the letterbox would show along one edge.
    constexpr int kHeightStep = kScreenHeight / std::gcd(kScreenWidth, kScreenHeight);
    const int room = std::min(static_cast<int>(desktop.h * kShareOfDesktopHeight), kScreenHeight);
    const int height = room - room % kHeightStep;
    place.size = {height * kScreenWidth / kScreenHeight, height};
  }
  window->Open(place.size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, place.position);
  SDL_SetWindowMinimumSize(window->handle, kSmallestSize.x, kSmallestSize.y);
  if (place.fullscreen) window->ToggleFullscreen();
  return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(glm::ivec2 size) {
  std::unique_ptr<Window> window(new Window(true));
  window->Open(size, SDL_WINDOW_HIDDEN);
  return window;
}

bool Window::IsFullscreen() const { return SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN; }

void Window::ToggleFullscreen() {
  if (!IsFullscreen()) {
    const WindowPlace windowed = Place();
    if (SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      Report(fmt::format("cannot fill the screen: {}", SDL_GetError()));
      return;
    }
    beforeFullscreen = windowed;
    return;
  }
  SDL_SetWindowFullscreen(handle, 0);
  if (const auto windowed = std::exchange(beforeFullscreen, std::nullopt)) {
    SDL_SetWindowSize(handle, windowed->size.x, windowed->size.y);
    if (windowed->position) SDL_SetWindowPosition(handle, windowed->position->x, windowed->position->y);
  }
}

WindowPlace Window::Place() const {
  if (IsFullscreen() && beforeFullscreen) {
    WindowPlace place = *beforeFullscreen;
    place.fullscreen = true;
    return place;
  }
  // A window manager puts a new window's frame where it is asked, so that is the place to keep, not the inside's.
  glm::ivec2 position, frame{};
  SDL_GetWindowPosition(handle, &position.x, &position.y);
  if (SDL_GetWindowBordersSize(handle, &frame.y, &frame.x, nullptr, nullptr) != 0) frame = {};
  return {.position = position - frame, .size = SizeInPoints(), .fullscreen = IsFullscreen()};
}

void Window::Open(glm::ivec2 size, unsigned flags, const std::optional<glm::ivec2>& position) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 corner = position.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
  handle = SDL_CreateWindow("Kivora", corner.x, corner.y, size.x, size.y, flags | SDL_WINDOW_OPENGL);
  if (handle) context = SDL_GL_CreateContext(handle);
  if (!context) throw StartError(fmt::format("cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
  presenter = std::make_unique<Presenter>(handle, offscreen);
}

int Window::KeptFrameAge() const { return presenter->KeptFrameAge(); }
void Window::Present(std::span<const WindowPart> parts) { presenter->Present(parts); }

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
