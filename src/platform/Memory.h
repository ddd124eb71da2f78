// How the process gets memory from the system and gives it back. Pictures and sounds
// come and go in blocks of megabytes, on several threads; fresh pages are slow to
// get, and freed ones that nothing uses again are wasted.
#pragma once

namespace platform {

// Makes all threads share the freed blocks, and keeps the small ones for the next.
void TuneAllocator();

// Gives back what is free now, and the pages of the graphics driver's shader compiler, which it takes again when it
// next compiles. It takes some milliseconds.
void ReturnFreeMemory();

}  // namespace platform
