#include "platform/Memory.h"

#include <malloc.h>

namespace platform {

void TuneAllocator() {
  constexpr int kLargestKeptBlock = 4300 << 10;  // just over a photo of the whole café
  constexpr int kMostKeptAtTheEnd = 64 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestKeptBlock);
  mallopt(M_TRIM_THRESHOLD, kMostKeptAtTheEnd);
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace platform
