// Servers on the loopback interface: a real nginx with WebDAV, a port that accepts and then says nothing, and a
// server in front of another one that loses, replaces or holds up the answers of the requests that a test picks.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/Descriptor.h"
#include "support/TempFolder.h"

namespace support {

// Listens on a free port and never answers. Once it is gone, its address refuses connections.
class SilentServer {
 public:
  SilentServer() {
    socklen_t size = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener.Get(), raw, size) || listen(listener.Get(), 8) || getsockname(listener.Get(), raw, &size)) {
      throw std::runtime_error("cannot listen on the loopback interface");
    }
  }

  int Port() const { return ntohs(address.sin_port); }
  int Socket() const { return listener.Get(); }
  std::string Url(std::string_view path = "") const { return fmt::format("http://127.0.0.1:{}{}", Port(), path); }

 private:
  platform::Descriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

// Serves Root() for GET and PUT. `directives` go into its server block.
class Nginx {
 public:
  explicit Nginx(std::string_view directives = "") {
    std::filesystem::create_directories(Root());
    // Another test may take the free port first.
    for (int attempt = 0; attempt < 5; ++attempt) {
      if (Start(directives)) return;
    }
    throw std::runtime_error("nginx does not start: " + ReadText(folder / "error.log"));
  }
  ~Nginx() { Stop(); }

  void Stop() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
  }

  std::filesystem::path Root() const { return folder / "www"; }
  std::string Url(std::string_view path = "") const { return fmt::format("http://127.0.0.1:{}{}", port, path); }
  // One line a request: method, target, Authorization header and, if it was proxied, the body.
  std::string Requests() const { return ReadText(folder / "access.log"); }

 private:
  bool Start(std::string_view directives) {
    port = SilentServer().Port();
    WriteText(folder / "nginx.conf", fmt::format(R"(
      daemon off; master_process off; pid nginx.pid; events {{}}
      http {{
        log_format plain escape=none '$request_method $request_uri $http_authorization $request_body';
        access_log access.log plain;
        client_body_temp_path body; proxy_temp_path body; fastcgi_temp_path body; uwsgi_temp_path body;
        scgi_temp_path body;
        server {{
          listen 127.0.0.1:{}; root www; dav_methods PUT MOVE; create_full_put_path on; client_max_body_size 16m;
          {}
        }}
      }})",
                                                 port, directives));
    const std::string prefix = folder.Path();
    process = fork();
    if (process == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      execl("/usr/sbin/nginx", "nginx", "-p", prefix.c_str(), "-c", "nginx.conf", "-e", "error.log", nullptr);
      _exit(EXIT_FAILURE);
    }
    // The pid file appears once the port is open.
    while (!platform::FileExists(folder / "nginx.pid")) {
      if (waitpid(process, nullptr, WNOHANG) != 0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  TempFolder folder;
  int port = 0;
  pid_t process = 0;
};

// Passes each request on to `upstream` and, unless `fate` says otherwise, its answer back. A request is carried out
// unless it is lost on the way, so that a lost answer leaves the client not knowing whether it was.
class LossyServer {
 public:
  enum class Fate {
    Answer,
    Drop,
    Lose,  // neither passed on nor answered, as a connection that breaks on the way there
    AnswerLate,
    Answer500,  // carried out, and answered as a server that failed afterwards
    Answer504,  // carried out, and answered as a gateway that gave up waiting for it
    Hold,       // not passed on before Release(), and then answered as usual; later requests wait behind it
  };
  using Rule = std::function<Fate(std::string_view method, std::string_view target)>;

  LossyServer(std::string upstreamUrl, Rule fate) : upstream(Port(upstreamUrl)), fate(std::move(fate)) {
    thread = std::thread([this] { Serve(); });
  }
  ~LossyServer() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      changed.notify_all();
    }
    shutdown(listener.Socket(), SHUT_RDWR);
    thread.join();
  }

  std::string Url(std::string_view path = "") const { return listener.Url(path); }
  // Every request that came, as "METHOD TARGET".
  std::vector<std::string> Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
  }

  bool IsHolding() const {
    const std::lock_guard lock(mutex);
    return holding;
  }
  // Waits, at most that long, until a request is held.
  bool WaitUntilHolding(std::chrono::milliseconds patience = std::chrono::milliseconds(60'000)) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, patience, [this] { return holding; });
  }
  // Lets the held request go on, or else the next one that is to be held.
  void Release() {
    const std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }

  static constexpr auto kLate = std::chrono::milliseconds(1500);

 private:
  static int Port(std::string_view url) { return std::stoi(std::string(url.substr(url.rfind(':') + 1))); }

  static std::string ReadRequest(int socket) {
    std::string text;
    char buffer[4096];
    size_t end = text.npos, length = 0;
    while (end == text.npos || text.size() < end + 4 + length) {
      const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
      if (got <= 0) return {};
      text.append(buffer, got);
      if (end == text.npos && (end = text.find("\r\n\r\n")) != text.npos) {
        std::string head = text.substr(0, end);
        std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (const size_t field = head.find("content-length:"); field != head.npos) {
          length = std::stoul(head.substr(field + 15));
        }
      }
    }
    return text;
  }

  std::string Forward(std::string request) const {
    request.insert(request.find("\r\n") + 2, "Connection: close\r\n");
    const platform::Descriptor socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(upstream), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address)) return {};
    send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[4096];
    for (ssize_t got; (got = recv(socket.Get(), buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
    return answer;
  }

  void Serve() {
    while (!stopping) {
      const platform::Descriptor client{accept4(listener.Socket(), nullptr, nullptr, SOCK_CLOEXEC)};
      if (!client) continue;
      const std::string request = ReadRequest(client.Get());
      if (request.empty()) continue;
      const size_t space = request.find(' '), line = request.find(' ', space + 1);
      const std::string method = request.substr(0, space), target = request.substr(space + 1, line - space - 1);
      {
        const std::lock_guard lock(mutex);
        requests.push_back(method + " " + target);
      }
      const Fate chosen = fate(method, target);
      if (chosen == Fate::Hold) {
        std::unique_lock lock(mutex);
        holding = true;
        changed.notify_all();
        changed.wait(lock, [this] { return released || stopping; });
        holding = released = false;
      }
      if (chosen == Fate::Lose) continue;
      std::string answer = Forward(request);
      if (chosen == Fate::Drop) continue;
      if (chosen == Fate::AnswerLate) std::this_thread::sleep_for(kLate);
      if (chosen == Fate::Answer500 || chosen == Fate::Answer504) {
        const int status = chosen == Fate::Answer500 ? 500 : 504;
        answer = fmt::format("HTTP/1.1 {} Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
      }
      send(client.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    }
  }

  const int upstream;
  const Rule fate;
  SilentServer listener;
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::condition_variable changed;
  bool holding = false, released = false;
  std::vector<std::string> requests;
  std::thread thread;
};

}  // namespace support
