#include "platform/HeadlessPlatform.h"

#include <SDL.h>

#include "platform/Window.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(PlatformOptions options, glm::ivec2 windowSize)
    : Platform(std::move(options)), windowSize(windowSize) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PollEvents(std::vector<Event>& events, bool) {
  std::ranges::move(queued, std::back_inserter(events));
  queued.clear();
}

void HeadlessPlatform::UseGraphics() {
  if (!window) window = Window::OpenOffscreen(windowSize);
}

// The window is hidden, but the picture is finished as it would be for one that shows.
void HeadlessPlatform::Present() {
  if (window) SDL_GL_SwapWindow(window->Handle());
}

bool HeadlessPlatform::LaunchBrowser(const std::string& address) {
  openedUrls.push_back(address);
  return true;
}

}  // namespace platform
