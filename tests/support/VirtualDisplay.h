// An X display of its own, on a free number, for running the game as the desktop starts it, and a look at the windows
// that appear on it. The bench measures on one too.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace support {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(int width = 1280, int height = 1024) {
    if (access(kServer, X_OK) != 0) throw std::runtime_error(std::string(kServer) + " is missing: install xvfb");
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    process = fork();
    if (process == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(ends[0]);
      const int nowhere = open("/dev/null", O_WRONLY);
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
      const std::string told = std::to_string(ends[1]);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      execl(kServer, "Xvfb", "-displayfd", told.c_str(), "-nolisten", "tcp", "-screen", "0", screen.c_str(), nullptr);
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    // The number comes once the server takes connections.
    std::string number;
    char digit;
    while (read(ends[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(ends[0]);
    name = ":" + number;
    if (number.empty() || !(display = XOpenDisplay(name.c_str()))) {
      Stop();
      throw std::runtime_error("Xvfb does not start");
    }
    otherErrors = XSetErrorHandler(IgnoreGoneWindows);
  }
  ~VirtualDisplay() {
    if (display) XCloseDisplay(display);
    Stop();
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  const std::string& Name() const { return name; }

  // A message window with that title, or 0.
  Window FindDialog(const std::string& title) const {
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
      if (IsDialog(children[i]) && Title(children[i]) == title) found = children[i];
    }
    if (children) XFree(children);
    return found;
  }

  // Its width in pixels, and the display's.
  int Width(Window window) const {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) ? attributes.width : 0;
  }
  int Width() const { return DisplayWidth(display, DefaultScreen(display)); }

  // As a display server that dies: every program on it loses its connection.
  void Crash() { Stop(); }

  // As its close button would.
  void Close(Window window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
  }

 private:
  static constexpr char kServer[] = "/usr/bin/Xvfb";

  // A window that was listed can be gone by the time it is looked at; the look then finds nothing.
  static int IgnoreGoneWindows(Display* display, XErrorEvent* error) {
    return error->error_code == BadWindow ? 0 : otherErrors(display, error);
  }
  static inline XErrorHandler otherErrors = nullptr;

  void Stop() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
  }

  // As the window gives it, in UTF-8.
  std::string Title(Window window) const {
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom actualType;
    int format;
    unsigned long count, left;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, name, 0, 256, False, AnyPropertyType, &actualType, &format, &count, &left,
                           &value) != Success) {
      return {};
    }
    std::string title = value ? std::string(reinterpret_cast<char*>(value), count) : "";
    if (value) XFree(value);
    return title;
  }

  bool IsDialog(Window window) const {
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    Atom actualType;
    int format;
    unsigned long count, left;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, type, 0, 1, False, XA_ATOM, &actualType, &format, &count, &left, &value) !=
        Success) {
      return false;
    }
    const bool is = value && count == 1 && *reinterpret_cast<Atom*>(value) == dialog;
    if (value) XFree(value);
    return is;
  }

  pid_t process = 0;
  std::string name;
  Display* display = nullptr;
};

}  // namespace support
