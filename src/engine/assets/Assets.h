// The folder of bundle files and the background work of loading from it. It also
// holds the interface bundle, whose pictures layouts take at once by name.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <list>

#include "engine/assets/Bundle.h"
#include "engine/render/Sprite.h"

namespace engine {

class Workers;

class Assets {
 public:
  // With `lockstep` all background work finishes by the next frame, however long that takes, so that a scripted run
  // does the same on every machine.
  Assets(std::filesystem::path folder, bool lockstep);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  static Assets& Current() { return *current; }
  static bool IsRunning() { return current != nullptr; }

  const std::filesystem::path& Folder() const { return folder; }
  bool IsLockstep() const { return lockstep; }
  void SetLockstep(bool on) { lockstep = on; }

  // Opens a file of the folder on another thread; `unscramble` is applied to whatever is read from it.
  // `done` runs in a later frame, with null when that failed.
  void OpenBundle(const std::string& fileName, Unscramble unscramble, AssetCallback<Bundle> done);

  // Null when its file cannot be read.
  Bundle* Interface();
  // A picture of the interface bundle; no sprite when there is none of that name.
  Sprite InterfaceSprite(std::string_view name, Border border = {});

  // `done` runs on the main thread in a later frame, in the order of the requests.
  void RunInBackground(std::function<void()> work, std::function<void()> done);

  // Blocks until the background work so far is done, so that the next Step need not.
  void WaitForBackground() const;

  // Once a frame, before the updates.
  void Step();

 private:
  struct Task {
    std::function<void()> work;
    std::function<void()> done;
    std::future<void> finished;
  };

  static inline Assets* current = nullptr;

  std::filesystem::path folder;
  bool lockstep;
  std::shared_ptr<Bundle> interface;
  std::list<Task> tasks;
  std::unique_ptr<Workers> workers;  // last, so that they stop before the tasks go
};

}  // namespace engine
