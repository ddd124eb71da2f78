// A link that is dragged out of a browser comes as a list of addresses, of which SDL
// passes on only those of files. On X11 the whole list is read from the window system.
#pragma once

#include <string>

struct SDL_SysWMmsg;

namespace platform {

// Empty unless the message delivers such a list.
std::string DroppedAddresses(const SDL_SysWMmsg& message);

}  // namespace platform
