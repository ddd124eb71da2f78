#include "platform/Memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {
namespace {

// The library that the graphics driver builds its shaders with. Its code is some tens of megabytes that the driver
// runs only while it compiles, which it does when a new kind of drawing first comes; it is read again from the file
// (mostly from the system's cache of it) when it is next needed.
bool IsShaderCompiler(const std::string& path) { return path.substr(path.rfind('/') + 1).starts_with("libLLVM"); }

void ReturnShaderCompilerCode() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, path;
    fields >> range >> permissions >> offset >> device >> inode >> path;
    // Only code: it is never written to, so the pages can always be read again as they were.
    if (permissions != "r-xp" || !IsShaderCompiler(path)) continue;
    const size_t dash = range.find('-');
    const uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
    const uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

}  // namespace

void TuneAllocator() {
  // A band of a picture on its way to graphics memory is at most 256 KiB. Those are used again and again; a larger
  // block comes from the system and goes back to it when it is freed, so that what a screen's pictures and sounds
  // passed through does not stay with the process.
  constexpr int kLargestPooledBlock = 300 << 10;
  constexpr int kMostKeptAtTheEnd = 64 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestPooledBlock);
  mallopt(M_TRIM_THRESHOLD, kMostKeptAtTheEnd);
}

void ReturnFreeMemory() {
  malloc_trim(0);
  ReturnShaderCompilerCode();
}

}  // namespace platform
