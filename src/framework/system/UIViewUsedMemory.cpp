/*
 * Rebuilds a memory text at a frame interval that can be stepped through a fixed list.
 */
#include "framework/system/UIViewUsedMemory.h"

#include <fmt/format.h>

#include "platform/Environment.h"

namespace Qb::Kivo {
namespace {

constexpr int kIntervals[] = {6, 60, 300, 600, 1800, 3600, 18000, 36000};
constexpr float kKilobytesPerMegabyte = 1024;

}  // namespace

bool UIViewUsedMemory::NextInterval() {
  // Finds the first entry strictly above the current one, so the list must stay ascending: 60
  // gives 300.
  const int* next = std::ranges::upper_bound(kIntervals, PROC_INTERVAL);
  const bool found = next != std::end(kIntervals);
  PROC_INTERVAL = found ? *next : PROC_INTERVAL_DEFAULT;
  return found;
}

void UIViewUsedMemory::OnUpdate() {
  // At interval 6, six calls return here and the seventh measures.
  if (frameCount++ < PROC_INTERVAL) return;
  frameCount = 0;
  const int64_t used = platform::UsedMemoryKilobytes();
  mostKilobytes = std::max(mostKilobytes, used);
  text = fmt::format("{}MB (Max:{}MB)", used / kKilobytesPerMegabyte, mostKilobytes / kKilobytesPerMegabyte);
}

}  // namespace Qb::Kivo
