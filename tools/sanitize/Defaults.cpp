// Linked into every program of a sanitizer build, so that it behaves the same however it is started.

extern "C" {

// The C++ library compares type names in every dynamic_cast; checking those strings would dominate the run.
const char* __asan_default_options() { return "intercept_strcmp=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Graphics drivers keep allocations in their globals, which would look lost, and nameless, once the driver is unloaded.
int dlclose(void*) { return 0; }
}
