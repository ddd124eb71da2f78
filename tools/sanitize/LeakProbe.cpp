// Loads a graphics driver into the global scope as the window does, which leaves the system's loader with blocks that
// look lost, and with --leak loses a block of its own, so that the tests see a sanitized build pass over the one and
// report the other.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr size_t kLostBytes = 4711;

// On a thread of its own, which has ended by the time of the check, so that no copy of the address is left where the
// check looks for one.
[[gnu::noinline]] void LoseABlock() {
  char* block = new char[kLostBytes];
  asm volatile("" : : "r"(block) : "memory");  // made, as far as the compiler knows, for a use
}

}  // namespace

int main(int argc, char** argv) {
  if (!dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_GLOBAL)) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  if (argc > 1 && std::strcmp(argv[1], "--leak") == 0) std::thread(LoseABlock).join();
}
