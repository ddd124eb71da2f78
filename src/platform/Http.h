// Web requests without threads: the frame polls them. Every request answers exactly once, from a later Poll, within
// the time limit. Certificates are checked and only http and https are spoken.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::vector<std::string> headers;  // "Name: value"
  std::string body;
  size_t maxAnswerBytes = 16 << 20;
};

struct HttpResponse {
  int status = 0;                              // 0 when no whole answer came
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::string error;  // why no answer came
  bool timedOut = false;

  bool Ok() const { return status >= 200 && status < 300; }
};

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;
  using RequestId = uint64_t;  // never 0

  static constexpr double kTimeoutSeconds = 60;
  // What a run that is faster than life waits a frame, so that a server has some real seconds before the limit.
  static constexpr int kUnpacedWaitMs = 1;

  Http();
  ~Http();

  // The callback may be empty. It outlives scenes, so it should hold weak handles only.
  RequestId Send(HttpRequest request, Callback callback);

  // Abandons a request; its callback is never called. Ids that have answered, and 0, are ignored.
  void Cancel(RequestId id);

  // Moves the transfers on and calls back for those that have ended or are out of time. `elapsedSeconds` is the
  // game time since the last poll; a request also runs out after the limit in real time.
  void Poll(double elapsedSeconds);

  // Sleeps until a transfer can move on, at most that long.
  void Wait(int milliseconds);

  // Gives running uploads a last moment at exit, without calling back.
  void FinishUploads(double seconds);

  bool IsBusy() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace platform
