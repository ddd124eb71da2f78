// One fetch of the remote configuration, and the names by which its keys and environments are known. The getters read
// the configuration that the service holds now.
#pragma once

#include "online/config/RemoteConfigService.h"

namespace Qb::Kivo {

enum class RConfigEnvironment { Default = 0, Production = 1, Test = 2 };

// The key in the configuration is the value's name.
enum class RConfigName {
  iconAndroidUrls = 0,
  iconIosUrls = 1,
  openAndroidUrls = 2,
  openIosUrls = 3,
  admob = 4,
  adQbGame = 5,
  adQbGoods = 6,
  gameAndroidUrls = 7,
  gameIosUrls = 8,
  gameImageUrls = 9,
  goodsImageUrls = 10,
  goodsLinkUrls = 11,
};

namespace RConfigEnvironmentExtensions {

std::string tos(RConfigEnvironment environment);
// From the settings; empty for Default.
std::string GetId(RConfigEnvironment environment);
void SetId(RConfigEnvironment environment);
RConfigEnvironment Toggle(RConfigEnvironment environment);

}  // namespace RConfigEnvironmentExtensions

namespace RConfigNameExtensions {

std::string tos(RConfigName name);
inline std::string GetString(RConfigName name) { return RemoteConfigService::Get().GetString(tos(name)); }
inline int GetInt(RConfigName name) { return RemoteConfigService::Get().GetInt(tos(name)); }
inline int64_t GetLong(RConfigName name) { return RemoteConfigService::Get().GetLong(tos(name)); }
inline bool HasKey(RConfigName name) { return RemoteConfigService::Get().HasKey(tos(name)); }

}  // namespace RConfigNameExtensions

namespace RConfigUtil {

inline std::string GetConfString(const std::string& key) { return RemoteConfigService::Get().GetString(key); }
inline int GetConfInt(const std::string& key) { return RemoteConfigService::Get().GetInt(key); }
inline int GetConfLong(const std::string& key) { return GetConfInt(key); }
inline bool HasConfKey(const std::string& key) { return RemoteConfigService::Get().HasKey(key); }
// The next advertising region of "us", "eu", "cn", "" and round again.
std::string ToggleAdType(std::string_view region);

}  // namespace RConfigUtil

class MyRemoteConfig {
 public:
  struct UserAttributes {};
  struct AppAttributes {
    std::string locale;  // the advertising region
  };

  explicit MyRemoteConfig(RConfigEnvironment environment = RConfigEnvironment::Default) : environment(environment) {}

  RConfigEnvironment environment;
  UserAttributes userAttributes;
  AppAttributes appAttributes;

  // The callback runs once, with the first answer that comes.
  void Download(FetchCallback onFetchCompleted);
  void ToogleEnvironment() { environment = RConfigEnvironmentExtensions::Toggle(environment); }
};

}  // namespace Qb::Kivo
