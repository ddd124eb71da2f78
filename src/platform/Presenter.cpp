/*
 * Asks the current context once, in the constructor, what it and the window system can do, and
 * keeps the answers in Ways. KeptFrameAge and Present only choose by them, so the age told for the
 * next frame fits the way the last one was shown.
 */
#include "platform/Presenter.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>
#include <vector>

namespace platform {
namespace {

// Compares whole names, since a plain search would also find one inside a longer one: "A" in "A_x
// A" matches only the second entry. A null list counts as empty.
bool Lists(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const size_t end = rest.find(' ');
    if (rest.substr(0, end) == name) return true;
    if (end == rest.npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

using QueryExtensions = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
using SwapWithDamage = EGLBoolean (*)(EGLDisplay, EGLSurface, const EGLint*, EGLint);

}  // namespace

struct Presenter::Ways {
  bool keepsItself = false;  // the back buffer is never swapped away, or keeps its picture when it is
  Display* display = nullptr;
  ::Window drawable = 0;
  CopySubBuffer copySubBuffer = nullptr;
  EGLDisplay eglDisplay = EGL_NO_DISPLAY;
  EGLSurface surface = EGL_NO_SURFACE;
  bool saysAge = false;
  SwapWithDamage swapWithDamage = nullptr;
  // Kept between frames so that its memory is used again.
  std::vector<EGLint> rects;
};

Presenter::Presenter(SDL_Window* window, bool offscreen) : window(window), ways(std::make_unique<Ways>()) {
  // An off-screen window draws into a single buffer, which a swap leaves as it is.
  if (offscreen) {
    ways->keepsItself = true;
    return;
  }
  if (eglGetCurrentContext() != EGL_NO_CONTEXT) {
    ways->eglDisplay = eglGetCurrentDisplay();
    ways->surface = eglGetCurrentSurface(EGL_DRAW);
    const char* extensions = eglQueryString(ways->eglDisplay, EGL_EXTENSIONS);
    ways->saysAge = Lists(extensions, "EGL_EXT_buffer_age");
    // Where ages are not told, preserving is requested; if the surface does not allow it, the call
    // fails and KeptFrameAge gives 0.
    if (!ways->saysAge) {
      ways->keepsItself =
          eglSurfaceAttrib(ways->eglDisplay, ways->surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
    }
    for (const auto& [extension, function] :
         {std::pair{"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
          std::pair{"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}}) {
      // The EXT form is taken only if the KHR one gave no function. The list is checked because a
      // lookup may return a pointer even for an unsupported function.
      if (!ways->swapWithDamage && Lists(extensions, extension)) {
        ways->swapWithDamage = reinterpret_cast<SwapWithDamage>(eglGetProcAddress(function));
      }
    }
    return;
  }
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  Display* display = info.info.x11.display;
  if (!query || !Lists(query(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer")) return;
  ways->copySubBuffer = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  ways->display = display;
  ways->drawable = info.info.x11.window;
  ways->keepsItself = ways->copySubBuffer != nullptr;
}

Presenter::~Presenter() = default;

int Presenter::KeptFrameAge() const {
  if (ways->keepsItself) return 1;
  EGLint age = 0;
  // Two buffers used in turn give 2; EGL itself gives 0 for one with undefined content.
  if (ways->saysAge && eglQuerySurface(ways->eglDisplay, ways->surface, EGL_BUFFER_AGE_EXT, &age)) return age;
  return 0;
}

void Presenter::Present(std::span<const WindowPart> parts) {
  if (ways->copySubBuffer) {
    // The loop below would show nothing for an empty list, so the whole drawable is copied.
    if (parts.empty()) {
      int width = 0, height = 0;
      SDL_GL_GetDrawableSize(window, &width, &height);
      ways->copySubBuffer(ways->display, ways->drawable, 0, 0, width, height);
    }
    for (const WindowPart& part : parts) {
      ways->copySubBuffer(ways->display, ways->drawable, part.x, part.y, part.width, part.height);
    }
    return;
  }
  if (ways->swapWithDamage && !parts.empty()) {
    ways->rects.clear();
    for (const WindowPart& part : parts)
      ways->rects.insert(ways->rects.end(), {part.x, part.y, part.width, part.height});
    // The count is of rectangles: two parts give eight numbers and a count of 2.
    ways->swapWithDamage(ways->eglDisplay, ways->surface, ways->rects.data(), static_cast<EGLint>(parts.size()));
    return;
  }
  SDL_GL_SwapWindow(window);
}

}  // namespace platform
