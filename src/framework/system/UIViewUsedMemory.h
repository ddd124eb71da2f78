// A developer's read-out of the memory in use, measured every few frames.
#pragma once

#include <string>

#include "framework/Prelude.h"

namespace Qb::Kivo {

class UIViewUsedMemory : public Component {
 public:
  static constexpr int PROC_INTERVAL_DEFAULT = 6;

  int PROC_INTERVAL = PROC_INTERVAL_DEFAULT;  // frames

  const std::string& GetMemoryText() const { return text; }
  // Steps to the next longer interval. False when it went round to the shortest.
  bool NextInterval();

  void OnUpdate() override;

 private:
  static inline int64_t mostKilobytes = 0;  // of the whole process

  int frameCount = 0;
  std::string text;
};

}  // namespace Qb::Kivo
