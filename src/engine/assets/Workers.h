// A few threads that do the background work in the order in which it was asked for.
// Asking costs the frame next to nothing, however many sounds a screen wants at once.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Workers {
 public:
  Workers();
  ~Workers();

  // Lets the work in hand finish and the threads go; work that has not begun is dropped.
  void Stop();

  // Work that has not begun when the workers go is dropped.
  std::future<void> Run(std::function<void()> work);

 private:
  void Work(std::stop_token stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::packaged_task<void()>> waiting;
  std::vector<std::jthread> threads;  // last, so that they end before the rest goes
};

}  // namespace engine
