// Keeps the mixed output within full scale. Every frame comes out a look-ahead late. While
// nothing in sight goes past the ceiling a block passes through untouched, so a quiet mix is
// heard sample for sample as it was mixed; a louder peak is met by lowering the gain along the
// look-ahead, so that it arrives at the ceiling, and the gain comes back up smoothly after it.
#pragma once

#include <span>
#include <vector>

namespace engine {

class Limiter {
 public:
  static constexpr float kCeiling = 1;
  static constexpr int kLookAhead = 44;  // frames, 1 ms

  explicit Limiter(int channels);

  // In place: what comes out is what went in kLookAhead frames earlier, lowered where it had to be.
  void Process(std::span<float> interleaved);

 private:
  void Lower(std::span<float> interleaved);

  int channels;
  std::vector<float> window;   // the look-ahead and then the frames of this call
  std::vector<float> allowed;  // the gain that each frame of the window allows on its own
  float gain = 1;
};

}  // namespace engine
