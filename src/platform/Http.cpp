/*
 * Runs web requests through libcurl's multi interface on the thread that calls in. Send fills a
 * Transfer and adds its easy handle to the shared multi handle; Poll moves the transfers on, marks
 * those out of time as ended, then takes the ended ones off the list and calls back. A request
 * that fails during set-up is only marked as ended, so its caller hears of it from a Poll and not
 * from inside Send. Destroying a Transfer is what detaches and frees its handles, which is all
 * that Cancel needs.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/Address.h"

namespace platform {
namespace {

constexpr long kMostRedirects = 5;

// libcurl keeps raw pointers to this object and to its request body, so it has to stay at one
// address until its destructor has detached the handle. The list holds it by unique_ptr for that
// reason.
struct Transfer {
  Http::RequestId id = 0;
  HttpRequest request;
  Http::Callback callback;
  HttpResponse response;
  double ageSeconds = 0;
  bool ended = false;

  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;

  ~Transfer() {
    if (easy) curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }

  static size_t Receive(char* data, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which End
    // reports as too large. With a limit of 100 and 90 held, a piece of 10 is still taken and one
    // of 11 ends the transfer.
    if (transfer.response.body.size() + count > transfer.request.maxAnswerBytes) return 0;
    transfer.response.body.append(data, count);
    return count;
  }

  void Start(CURLM* owner) {
    if (!IsWebAddress(request.url)) return Fail("not a web address");
    multi = owner;
    easy = curl_easy_init();
    if (!easy) return Fail("out of memory");
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a slow name look-up
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(Http::kTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Kivora");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (IsUpload()) {
      curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      // An empty value removes the header libcurl may add to larger uploads, which would hold the
      // body back until the server agrees or a short wait is over.
      request.headers.push_back("Expect:");
    } else {
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    }
    for (const std::string& header : request.headers) headerList = curl_slist_append(headerList, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    curl_multi_add_handle(multi, easy);
  }

  bool IsUpload() const { return request.method != "GET"; }

  void Fail(std::string reason) {
    // Replaces the whole response, so a half-received body is never handed out with an error.
    response = {.error = std::move(reason)};
    ended = true;
  }

  void TimeOut() {
    Fail("no answer in time");
    response.timedOut = true;
  }

  void End(CURLcode result) {
    if (result == CURLE_OPERATION_TIMEDOUT) return TimeOut();
    if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // The -1 asks for the last response, so after redirects the headers are those of the final
    // answer. When a name comes twice, the later value replaces the earlier one.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
      std::string name = header->name;
      std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
      response.headers[name] = header->value;
    }
    ended = true;
  }
};

}  // namespace

struct Http::State {
  // Declared before the transfers so that it is destroyed after them: their destructors still take
  // their handles out of it.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  std::vector<std::unique_ptr<Transfer>> transfers;
  RequestId lastId = 0;

  void Perform() {
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) transfer->End(message->data.result);
    }
  }
};

Http::Http() : state(std::make_unique<State>()) {}
Http::~Http() = default;

Http::RequestId Http::Send(HttpRequest request, Callback callback) {
  if (!state->multi) {
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    state->multi.reset(curl_multi_init());
  }
  Transfer& transfer = *state->transfers.emplace_back(std::make_unique<Transfer>());
  transfer.id = ++state->lastId;
  transfer.request = std::move(request);
  transfer.callback = std::move(callback);
  transfer.Start(state->multi.get());
  return transfer.id;
}

void Http::Cancel(RequestId id) {
  std::erase_if(state->transfers, [id](const auto& transfer) { return transfer->id == id; });
}

void Http::Poll(double elapsedSeconds) {
  if (!IsBusy()) return;
  state->Perform();
  for (const auto& transfer : state->transfers) {
    transfer->ageSeconds += elapsedSeconds;
    // This limit counts the game time passed in, while CURLOPT_TIMEOUT counts real time; whichever
    // runs out first ends the request, and both give the same response.
    if (!transfer->ended && transfer->ageSeconds >= kTimeoutSeconds) transfer->TimeOut();
  }
  // A callback may send and cancel, so the list is searched anew after each. What it sends waits for the next poll.
  const auto isDue = [newest = state->lastId](const auto& transfer) {
    // The newest id is taken before the first callback runs. If it is 7 and a callback sends
    // request 8 with an unusable address, 8 has ended at once but is left for the next poll, so a
    // callback that keeps resending cannot trap this loop.
    return transfer->ended && transfer->id <= newest;
  };
  for (auto due = std::ranges::find_if(state->transfers, isDue); due != state->transfers.end();
       due = std::ranges::find_if(state->transfers, isDue)) {
    // Off the list before its callback runs, since that may grow or shrink the list; the local
    // pointer keeps the response alive during the call.
    const std::unique_ptr<Transfer> transfer = std::move(*due);
    state->transfers.erase(due);
    if (transfer->callback) transfer->callback(transfer->response);
  }
}

void Http::Wait(int milliseconds) {
  if (IsBusy()) curl_multi_poll(state->multi.get(), nullptr, 0, milliseconds, nullptr);
}

void Http::FinishUploads(double seconds) {
  constexpr int kWaitMs = 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  const auto isRunningUpload = [](const auto& transfer) { return transfer->IsUpload() && !transfer->ended; };
  // Uploads that end here stay on the list with their callbacks uncalled. Running GET requests do
  // not prolong the wait.
  while (std::ranges::any_of(state->transfers, isRunningUpload) && std::chrono::steady_clock::now() < deadline) {
    Wait(kWaitMs);
    state->Perform();
  }
}

bool Http::IsBusy() const { return !state->transfers.empty(); }

}  // namespace platform
