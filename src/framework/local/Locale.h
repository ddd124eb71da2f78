// The device's country, and the advertising region that the remote
// configuration is asked for.
#pragma once

#include <string>
#include <string_view>

namespace Qb::Kivo::LocalApplication {

struct AdLocale {
  // The region's code as the configuration service knows it.
  std::string locale;
  bool isEurope = false;

  static const AdLocale Japan, America, Taiwan, China, Europe, Other;

  bool operator==(const AdLocale&) const = default;
};

class Locale {
 public:
  // An upper-case code of two letters, or empty when the device names no country.
  static std::string GetLocale();

  static bool IsNeedGDPR(std::string_view country);
  static bool IsNeedGDPR();

  static AdLocale GetAdLocale(std::string_view country);
  static AdLocale GetAdLocale();
};

}  // namespace Qb::Kivo::LocalApplication
