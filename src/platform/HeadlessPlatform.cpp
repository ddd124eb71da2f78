#include "platform/HeadlessPlatform.h"

#include <SDL.h>

#include "platform/Window.h"

namespace platform {

HeadlessPlatform::HeadlessPlatform(PlatformOptions options, Picture picture)
    : Platform(std::move(options)), picture(picture) {}

HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::PollEvents(std::vector<Event>& events, bool) {
  std::ranges::move(queued, std::back_inserter(events));
  queued.clear();
  // A shown window hears from its display every step, as the desktop's does, but takes no input from it.
  if (picture != Picture::Shown || !window) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) events.emplace_back(AppEvent::Quit);
  }
}

void HeadlessPlatform::UseGraphics() {
  if (window) return;
  if (picture == Picture::Hidden) {
    window = Window::OpenOffscreen({kScreenWidth, kScreenHeight});
    return;
  }
  window = Window::OpenOnDesktop();
  SDL_GL_SetSwapInterval(1);
}

Letterbox HeadlessPlatform::GetLetterbox() {
  return Letterbox::Fit(window ? window->SizeInPixels() : glm::ivec2(kScreenWidth, kScreenHeight));
}

int HeadlessPlatform::KeptFrameAge() { return window ? window->KeptFrameAge() : 0; }

// A hidden window shows nothing, but its picture is finished as it would be for one that shows.
void HeadlessPlatform::Present(std::span<const WindowPart> parts) {
  if (window) window->Present(parts);
}

void HeadlessPlatform::SetSwapInterval(int refreshes) {
  if (picture == Picture::Shown && window) SDL_GL_SetSwapInterval(refreshes);
}

bool HeadlessPlatform::LaunchBrowser(const std::string& address) {
  openedUrls.push_back(address);
  return true;
}

}  // namespace platform
