#include "engine/assets/Workers.h"

#include <cstdlib>
#include <set>

namespace engine {
namespace {

// The process's exit can come from anywhere while work is under way, as when the display goes. It first lets the work
// in hand finish and the workers go, so that none runs on while the libraries it calls are taken down.
std::mutex runningMutex;
std::set<Workers*> running;

void StopAllAtExit() {
  const std::lock_guard lock(runningMutex);
  for (Workers* workers : running) workers->Stop();
}

}  // namespace

Workers::Workers() {
  constexpr int kThreads = 4;
  for (int i = 0; i < kThreads; ++i) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
  static const bool stopsAtExit = std::atexit(StopAllAtExit) == 0;
  (void)stopsAtExit;
  const std::lock_guard lock(runningMutex);
  running.insert(this);
}

Workers::~Workers() {
  const std::lock_guard lock(runningMutex);
  running.erase(this);
}

void Workers::Stop() {
  for (std::jthread& thread : threads) thread.request_stop();
  for (std::jthread& thread : threads) {
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
  }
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
