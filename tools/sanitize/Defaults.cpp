// Linked into every program of a sanitizer build, so that it behaves the same however it is started.

extern "C" {

// The C++ library compares type names in every dynamic_cast; checking those strings would dominate the run.
const char* __asan_default_options() { return "intercept_strcmp=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The leak check's tracer reads the threads' dynamic TLS entries as the runtime records them, and some of those hold
// garbage on this system, which crashes it at a program's exit. So thread-local storage is not searched for pointers.
// What only the system's loader and libraries keep there then looks lost; those are named here. The loader is named by
// its file, since its functions have names only where its debugging symbols are installed. Our own code keeps no
// allocation in thread-local storage past its thread's end, and the loader calls none of it that allocates.
// The C library keeps the last error of the loader's functions there too. A stack that reaches it ends in the C
// library, which has no frame pointers, so only its function's name tells it; its debugging symbols are in the test
// packages.
const char* __lsan_default_options() { return "use_tls=0"; }

const char* __lsan_default_suppressions() {
  return "leak:/ld-linux-\n"
         "leak:_dlerror_run\n"
         "leak:libpulse.so\n"
         "leak:libglib-2.0.so\n"
         "leak:libdbus-1.so\n"
         "leak:libSDL2-2.0.so\n";
}

// Graphics drivers keep allocations in their globals, which would look lost, and nameless, once the driver is unloaded.
int dlclose(void*) { return 0; }
}
