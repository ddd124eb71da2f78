// Servers on the loopback interface: a real nginx with WebDAV, and a port that accepts and then says nothing.
#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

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
          listen 127.0.0.1:{}; root www; dav_methods PUT; create_full_put_path on; client_max_body_size 16m;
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

}  // namespace support
