/*
 * Maps environments and keys to their texts and starts a fetch with them. A download first hands
 * the shared service the id of its own environment, then the callback, and fetches last, because
 * the fetch uses the id at once. The getters in the header find their keys through the name table
 * here.
 */
#include "online/config/MyRemoteConfig.h"

#include "framework/local/Locale.h"
#include "platform/Platform.h"

namespace Qb::Kivo {
namespace {

// A value without a name reads as its number.
std::string NameOf(std::span<const char* const> names, auto value) {
  // A negative value turns into a huge index and so also reads as its number, -1 as "-1".
  const auto index = static_cast<size_t>(value);
  return index < names.size() ? names[index] : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string RConfigEnvironmentExtensions::tos(RConfigEnvironment environment) {
  constexpr const char* kNames[] = {"Default", "Production", "Test"};
  return NameOf(kNames, environment);
}

std::string RConfigEnvironmentExtensions::GetId(RConfigEnvironment environment) {
  const platform::Settings::Config& ids = platform::Platform::Get().GetSettings().config;
  if (environment == RConfigEnvironment::Production) return ids.productionId;
  return environment == RConfigEnvironment::Test ? ids.testId : "";
}

void RConfigEnvironmentExtensions::SetId(RConfigEnvironment environment) {
  RemoteConfigService::Get().SetEnvironmentId(GetId(environment));
}

RConfigEnvironment RConfigEnvironmentExtensions::Toggle(RConfigEnvironment environment) {
  using enum RConfigEnvironment;
  return environment == Default ? Production : environment == Production ? Test : Default;
}

std::string RConfigNameExtensions::tos(RConfigName name) {
  // The order must follow the enum's numbers, since the value is the index: 4 gives "admob".
  constexpr const char* kNames[] = {"iconAndroidUrls", "iconIosUrls",   "openAndroidUrls", "openIosUrls",
                                    "admob",           "adQbGame",      "adQbGoods",       "gameAndroidUrls",
                                    "gameIosUrls",     "gameImageUrls", "goodsImageUrls",  "goodsLinkUrls"};
  return NameOf(kNames, name);
}

std::string RConfigUtil::ToggleAdType(std::string_view region) {
  if (region == "us") return "eu";
  if (region == "eu") return "cn";
  // An unknown region is treated like "" and leads to "us".
  return region == "cn" ? "" : "us";
}

void MyRemoteConfig::Download(FetchCallback onFetchCompleted) {
  RConfigEnvironmentExtensions::SetId(environment);
  RemoteConfigService& service = RemoteConfigService::Get();
  // An empty callback is left out, since calling it would throw when the answer comes.
  if (onFetchCompleted) service.AddFetchHandler(std::move(onFetchCompleted));
  appAttributes.locale = LocalApplication::Locale::GetAdLocale().locale;
  service.Fetch({{"locale", appAttributes.locale}});
}

}  // namespace Qb::Kivo
