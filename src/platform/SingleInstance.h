// Keeps a data folder to one running game. The first start locks the folder and listens; a later one finds it
// locked and hands over its link instead. The system drops the lock however the game ends.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/Descriptor.h"

namespace platform {

class SingleInstance {
 public:
  // Throws StartError when the folder cannot be written.
  explicit SingleInstance(const std::filesystem::path& dataFolder);
  ~SingleInstance() { StopListening(); }

  bool IsFirst() const { return first; }

  // For the first: `receive` is called on another thread with what each later start hands over, which may be empty.
  void Listen(std::function<void(std::string)> receive);
  void StopListening();

  // For a later one. False when the first does not listen.
  bool HandOver(const std::string& link) const;

 private:
  Descriptor folder;
  Descriptor listener;
  std::string socketName;
  std::thread thread;
  bool first = false;
};

}  // namespace platform
