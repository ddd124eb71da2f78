// How sound is handed to the sound device.
#pragma once

namespace platform {

inline constexpr int kAudioBufferFrames = 512;  // about 11 ms, so that played instruments feel immediate
inline constexpr int kAudioBufferCount = 2;     // one plays while the next is filled

}  // namespace platform
