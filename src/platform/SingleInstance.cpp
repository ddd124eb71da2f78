#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>

#include "platform/Platform.h"

namespace platform {
namespace {

constexpr size_t kLongestMessage = 64 * 1024;
constexpr int kBacklog = 8;
constexpr timeval kReceiveTimeout{.tv_sec = 1};
// The first start may have the lock and not yet the socket.
constexpr int kConnectAttempts = 20;
constexpr std::chrono::milliseconds kConnectPause{50};

// Names in the abstract namespace leave no file behind and are not limited by the length of the folder's path.
bool Attach(int (*operation)(int, const sockaddr*, socklen_t), const Descriptor& socket, const std::string& name) {
  sockaddr_un address{.sun_family = AF_UNIX};
  name.copy(address.sun_path + 1, sizeof address.sun_path - 1);
  return operation(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

Descriptor OpenSocket() { return Descriptor(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0)); }

// Such names have no access rights, so each side checks the other.
bool IsSameUser(const Descriptor& connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(connection.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder) {
  PrepareDataFolder(dataFolder);
  folder = Descriptor(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat info {};
  fstat(folder.Get(), &info);
  socketName = fmt::format("kivora/{}/{}", info.st_dev, info.st_ino);
  // A file system without locks must not keep the game from starting.
  first = flock(folder.Get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
  if (!first) return;
  listener = OpenSocket();
  if (!Attach(bind, listener, socketName) || listen(listener.Get(), kBacklog) != 0) listener = Descriptor();
}

void SingleInstance::Listen(std::function<void(std::string)> receive) {
  if (!listener) return;
  thread = std::thread([this, receive = std::move(receive)] {
    while (true) {
      const Descriptor connection(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (!connection && errno != EINTR && errno != ECONNABORTED) return;
      if (!connection || !IsSameUser(connection)) continue;
      setsockopt(connection.Get(), SOL_SOCKET, SO_RCVTIMEO, &kReceiveTimeout, sizeof kReceiveTimeout);
      std::string message(kLongestMessage, '\0');
      const ssize_t length = recv(connection.Get(), message.data(), message.size(), 0);
      if (length >= 0) receive(message.substr(0, length));
    }
  });
}

void SingleInstance::StopListening() {
  if (!thread.joinable()) return;
  shutdown(listener.Get(), SHUT_RDWR);  // ends the thread's accept
  thread.join();
}

bool SingleInstance::HandOver(const std::string& link) const {
  for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
    const Descriptor connection = OpenSocket();
    if (Attach(connect, connection, socketName)) {
      return IsSameUser(connection) && send(connection.Get(), link.data(), link.size(), MSG_NOSIGNAL) >= 0;
    }
    std::this_thread::sleep_for(kConnectPause);
  }
  return false;
}

}  // namespace platform
