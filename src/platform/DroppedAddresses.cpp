/*
 * Reads the list from the window property in which X11 delivers a selection, and gives an empty
 * text for other messages and other kinds of data.
 */
#include "platform/DroppedAddresses.h"

#include <SDL_syswm.h>

#include <memory>

namespace platform {

std::string DroppedAddresses(const SDL_SysWMmsg& message) {
  // That is 64 KiB; what lies beyond is left unread.
  constexpr long kMostWords = 16 * 1024;  // of 32 bits
  constexpr int kTextFormat = 8;          // bits to an item
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != SelectionNotify) return {};
  const XSelectionEvent& event = message.msg.x11.event.xselection;
  if (event.property == None || event.target != XInternAtom(event.display, "text/uri-list", False)) return {};

  Atom type = None;
  int format = 0;
  unsigned long length = 0, unread = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(event.display, event.requestor, event.property, 0, kMostWords, False, AnyPropertyType, &type,
                     &format, &length, &unread, &data);
  // Xlib allocates the data, so XFree must release it on each way out.
  const std::unique_ptr<unsigned char, decltype(&XFree)> owner(data, XFree);
  return data && format == kTextFormat ? std::string(data, data + length) : std::string();
}

}  // namespace platform
