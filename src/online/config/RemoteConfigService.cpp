/*
 * Loads the configuration from a web address or a file and answers the waiting handlers. Both
 * routines offer the text they got to Adopt, which replaces the held values and the held body
 * together or leaves both alone, and they end in Complete, which builds the answer. The getters
 * read the held values, so after a failed fetch they still give those of the last good one.
 */
#include "online/config/RemoteConfigService.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "online/WebCall.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

constexpr char kShippedFile[] = "config.json";
constexpr size_t kLargestAnswer = 1 << 20;

}  // namespace

RemoteConfigService& RemoteConfigService::Get() {
  if (RemoteConfigService* service = Instance()) return *service;
  Node& node = World::Current().Top().AddChild("RemoteConfigService");
  node.Persist();
  return node.Add<RemoteConfigService>();
}

void RemoteConfigService::Fetch(platform::Parameters attributes) {
  const platform::Platform& device = platform::Platform::Get();
  const std::string& source = device.GetSettings().config.source;
  if (platform::IsWebAddress(source)) {
    attributes["environment"] = environmentId;
    StartRoutine(FetchFromServer(platform::WithQuery(source, attributes)));
  } else {
    StartRoutine(FetchFromFile(source.empty() ? (device.GetFolders().bundles / kShippedFile).string() : source));
  }
}

Routine RemoteConfigService::FetchFromFile(std::string path) {
  // Thanks to this wait, handlers added right after Fetch in the same frame still get the answer.
  co_await NextFrame();
  const platform::ReadResult file = platform::ReadFile(path);
  ConfigResponse response;
  const bool adopted = file.Found() && Adopt(platform::AsText(file.bytes));
  if (adopted) {
    response.headers["date"] = platform::FormatHttpDate(platform::Platform::Get().GetClock().NowMs());
  } else {
    platform::Report("cannot read a JSON object from the configuration " + path);
  }
  Complete(std::move(response), adopted);
}

Routine RemoteConfigService::FetchFromServer(std::string address) {
  platform::HttpRequest request{.url = std::move(address), .maxAnswerBytes = kLargestAnswer};
  // A stored answer could carry an old Date, and the game's time is set from that header.
  request.headers.push_back("Cache-Control: no-cache");
  const WebCall call(std::move(request));
  co_await call.Wait();
  ConfigResponse response;
  response.headers = call.Response().headers;
  // A bad status skips Adopt, so an error answer written in JSON cannot replace the values.
  Complete(std::move(response), call.Response().Ok() && Adopt(call.Response().body));
}

bool RemoteConfigService::Adopt(std::string_view json) {
  const auto object = nlohmann::json::parse(json, nullptr, false);
  if (!object.is_object()) return false;
  values.clear();
  for (const auto& [key, value] : object.items()) {
    // 5 is held as "5" and true as "true"; null, a list or an object becomes an empty text, whose
    // key still counts as present.
    values[key] = value.is_string()                         ? value.get<std::string>()
                  : value.is_number() || value.is_boolean() ? value.dump()
                                                            : "";
  }
  heldBody = json;
  return true;
}

void RemoteConfigService::Complete(ConfigResponse response, bool adopted) {
  response.status = adopted ? ConfigRequestStatus::Success : ConfigRequestStatus::Failed;
  response.requestOrigin = adopted ? ConfigOrigin::Remote : heldBody ? ConfigOrigin::Cached : ConfigOrigin::Default;
  response.body = heldBody.value_or("{}");
  // The handlers are moved out first, so one that adds another does not disturb the loop, and the
  // new one waits for the next answer.
  for (const FetchCallback& handler : std::exchange(handlers, {})) handler(response);
}

std::string RemoteConfigService::GetString(const std::string& key) const { return HasKey(key) ? values.at(key) : ""; }

int64_t RemoteConfigService::GetLong(const std::string& key) const {
  const std::string text = GetString(key);
  int64_t number = 0;
  // Reading stops at the first character that does not fit, so "12px" gives 12. A text that does
  // not begin with a number, or one too large, leaves 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

int RemoteConfigService::GetInt(const std::string& key) const {
  const int64_t number = GetLong(key);
  return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

}  // namespace Qb::Kivo
