// Fetches the remote configuration, a JSON object, and keeps the last good one for this run. From a file the answer
// is dated by the device's clock; from an address, by the server's Date header.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "framework/managers/SingletonComponent.h"
#include "platform/Address.h"

namespace Qb::Kivo {

enum class ConfigOrigin { Default, Cached, Remote };
enum class ConfigRequestStatus { None, Failed, Success, Pending };

struct ConfigResponse {
  ConfigOrigin requestOrigin = ConfigOrigin::Default;
  ConfigRequestStatus status = ConfigRequestStatus::None;
  std::string body;                            // the configuration as JSON
  std::map<std::string, std::string> headers;  // names in lower case; empty when nothing answered

  bool Succeeded() const { return status == ConfigRequestStatus::Success; }
};

using FetchCallback = std::function<void(const ConfigResponse&)>;

class RemoteConfigService : public SingletonComponent<RemoteConfigService> {
 public:
  // Makes the service, on a persistent node of its own, when there is none.
  static RemoteConfigService& Get();

  // There is no account to sign in to, so starting takes one frame and cannot fail.
  Routine Initialize() { return WaitFrames(1); }

  void SetEnvironmentId(std::string id) { environmentId = std::move(id); }

  // The next answer, whichever fetch it belongs to, calls all handlers added until then and removes them.
  void AddFetchHandler(FetchCallback handler) { handlers.push_back(std::move(handler)); }
  // A server gets the attributes and the environment id as its query. Always answers, in a later frame.
  void Fetch(platform::Parameters attributes);

  bool HasKey(const std::string& key) const { return values.contains(key); }
  // Empty, or 0, for a missing key. Numbers may be written as texts and the other way round.
  std::string GetString(const std::string& key) const;
  int64_t GetLong(const std::string& key) const;
  int GetInt(const std::string& key) const;

 private:
  Routine FetchFromFile(std::string path);
  Routine FetchFromServer(std::string address);
  bool Adopt(std::string_view json);
  void Complete(ConfigResponse response, bool adopted);

  std::string environmentId;
  std::vector<FetchCallback> handlers;
  std::map<std::string, std::string> values;
  std::optional<std::string> heldBody;
};

}  // namespace Qb::Kivo
