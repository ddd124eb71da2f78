/*
 * Hands work to the workers and runs each callback from Step, in the order of the requests. A task
 * stays in the list until its callback has returned.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Workers.h"

namespace engine {
Assets::Assets(std::filesystem::path folder, bool lockstep)
    : folder(std::move(folder)), lockstep(lockstep), workers(std::make_unique<Workers>()) {
  current = this;
}

Assets::~Assets() { current = nullptr; }

void Assets::OpenBundle(const std::string& fileName, Unscramble unscramble, AssetCallback<Bundle> done) {
  // A slot shared by both functions: the work fills it, and `done` reads it once the work has
  // finished.
  auto bundle = std::make_shared<std::shared_ptr<Bundle>>();
  RunInBackground([bundle, unscramble = std::move(unscramble),
                   file = folder / fileName] { *bundle = Bundle::OpenFile(file, unscramble); },
                  [bundle, done = std::move(done)] { done(*bundle); });
}

Bundle* Assets::Interface() {
  // A failed open leaves this null, so the next call tries again.
  if (!interface) interface = Bundle::OpenFile(folder / kInterfaceBundle);
  return interface.get();
}

Sprite Assets::InterfaceSprite(std::string_view name, Border border) {
  Bundle* bundle = Interface();
  return Sprite::Of(bundle ? bundle->Get<Texture>(name) : nullptr, {0.5f, 0.5f}, border);
}

void Assets::RunInBackground(std::function<void()> work, std::function<void()> done) {
  // The task keeps the function, so whatever it captured is released on this thread.
  Task& task = tasks.emplace_back(Task{std::move(work), std::move(done)});
  // The worker gets only a reference; a list keeps the task at its address while others come and
  // go.
  task.finished = workers->Run(std::ref(task.work));
}

void Assets::WaitForBackground() const {
  for (const Task& task : tasks) task.finished.wait();
}

void Assets::Step() {
  // Counted up front, so tasks that a callback adds wait for a later Step.
  for (size_t left = tasks.size(); left > 0; --left) {
    Task& task = tasks.front();
    // An unfinished task holds back those behind it, which keeps the order. In lockstep the `get`
    // below blocks instead.
    if (!lockstep && task.finished.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    task.finished.get();
    task.done();
    tasks.pop_front();
  }
}

}  // namespace engine
