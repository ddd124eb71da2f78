#include "platform/ClipboardHandover.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {
namespace {

constexpr Uint32 kPatienceMs = 1000;
constexpr Uint32 kPollMs = 5;

Display* X11Display(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.display : nullptr;
}

}  // namespace

void ClipboardHandover::Copied(SDL_Window* window) {
  if (Display* display = X11Display(window))
    owner = XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
}

void ClipboardHandover::HandOver(SDL_Window* window) {
  Display* display = X11Display(window);
  if (!display || owner == None) return;
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
  if (XGetSelectionOwner(display, clipboard) != owner || XGetSelectionOwner(display, manager) == None) return;

  // The manager asks the owner for its text, which SDL answers while events are pumped, and then reports.
  XConvertSelection(display, manager, XInternAtom(display, "SAVE_TARGETS", False), None, owner, CurrentTime);
  XFlush(display);
  const Uint32 start = SDL_GetTicks();
  while (SDL_GetTicks() - start < kPatienceMs) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) continue;
      const XEvent& sent = event.syswm.msg->msg.x11.event;
      if (sent.type == SelectionNotify && sent.xselection.selection == manager) return;
    }
    // A manager that keeps the text takes the clipboard over, which is as good as its report.
    if (XGetSelectionOwner(display, clipboard) != owner) return;
    SDL_Delay(kPollMs);
  }
}

}  // namespace platform
