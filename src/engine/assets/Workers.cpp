#include "engine/assets/Workers.h"

namespace engine {

Workers::Workers() {
  constexpr int kThreads = 4;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
}

std::future<void> Workers::Run(std::function<void()> work) {
  const std::lock_guard lock(mutex);
  wake.notify_one();
  return waiting.emplace_back(std::move(work)).get_future();
}

void Workers::Work(std::stop_token stop) {
  while (true) {
    std::unique_lock lock(mutex);
    wake.wait(lock, stop, [this] { return !waiting.empty(); });
    if (stop.stop_requested()) return;
    auto task = std::move(waiting.front());
    waiting.pop_front();
    lock.unlock();
    task();
  }
}

}  // namespace engine
