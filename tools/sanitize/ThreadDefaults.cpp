// Linked into every program of a ThreadSanitizer build, so that it behaves the same however it is started.

extern "C" {

// A report fails the program that made it, once the program is over.
const char* __tsan_default_options() { return "halt_on_error=0 exitcode=66 second_deadlock_stack=1"; }

// Only the system's libraries are passed over, each for its reason; a report on our own code always counts.
const char* __tsan_default_suppressions() {
  return
      // The software graphics driver hands its locks and its work between its own threads in ways that the sanitizer
      // cannot follow, and reports its own locking as unbalanced; it draws on threads of its own.
      "called_from_lib:swrast_dri.so\n"
      "race:swrast_dri.so\n"
      "called_from_lib:libgallium\n"
      "race:libgallium\n"
      "called_from_lib:libLLVM\n"
      "race:libLLVM\n"
      // The sound server's client library, which the sound library opens even for a device that only mixes, passes
      // its objects between its threads through atomics built without the sanitizer.
      "race:libpulse\n"
      // When the display's connection breaks in the middle of a call, the GL library and Xlib each take the other's
      // lock to report it, in both orders; the process ends there.
      "deadlock:libGLX.so\n"
      "deadlock:libX11.so\n";
}

// The sanitizer cannot pass over a library that is unloaded, and the graphics driver is unloaded when its last window
// goes; it stays loaded instead.
int dlclose(void*) { return 0; }
}
