/*
 * Sorts a country code into one of six advertising regions by looking it up in fixed lists. The
 * versions without a parameter take the device's country from the platform and pass it to those
 * with one. IsNeedGDPR and the Europe region share one list, so the two answers agree.
 */
#include "framework/local/Locale.h"

#include <algorithm>

#include "platform/Platform.h"

namespace Qb::Kivo::LocalApplication {
namespace {

// Where the European data-protection rules or their like apply, overseas territories included.
constexpr std::string_view kEurope[] = {"AC", "AD", "AI", "AT", "AW", "AX", "BE", "BG", "BL", "BM", "BQ", "BV", "CH",
                                        "CP", "CW", "CY", "CZ", "DE", "DG", "DK", "EA", "EE", "ES", "FI", "FK", "FO",
                                        "FR", "GB", "GF", "GG", "GI", "GL", "GP", "GR", "GS", "HR", "HU", "IC", "IE",
                                        "IM", "IO", "IS", "IT", "JE", "KY", "LI", "LT", "LU", "LV", "MC", "MF", "MQ",
                                        "MS", "MT", "NC", "NL", "NO", "PF", "PL", "PM", "PN", "PT", "RE", "RO", "SE",
                                        "SH", "SI", "SJ", "SK", "SM", "SX", "TA", "TC", "TF", "VA", "VG", "WF", "YT"};
constexpr std::string_view kAmerica[] = {"US", "CA", "PR", "GU", "VI", "AS", "MP", "UM"};
// These four share one region: SG, for instance, gets the code tw.
constexpr std::string_view kTaiwan[] = {"TW", "HK", "MO", "SG"};

// Compares exactly, so codes have to be in upper case: "fr" is not found where "FR" is.
bool IsAmong(std::string_view country, std::span<const std::string_view> list) {
  return std::ranges::find(list, country) != list.end();
}

}  // namespace

const AdLocale AdLocale::Japan{"ja", false};
const AdLocale AdLocale::America{"us", false};
const AdLocale AdLocale::Taiwan{"tw", false};
const AdLocale AdLocale::China{"cn", false};
// The one region with isEurope set.
const AdLocale AdLocale::Europe{"eu", true};
const AdLocale AdLocale::Other{"", false};

std::string Locale::GetLocale() { return platform::Platform::Get().GetLocale().country; }

bool Locale::IsNeedGDPR(std::string_view country) { return IsAmong(country, kEurope); }

bool Locale::IsNeedGDPR() { return IsNeedGDPR(GetLocale()); }

AdLocale Locale::GetAdLocale(std::string_view country) {
  // No code stands in two of the lists, so the order of these checks does not matter now. A code
  // added to a second list would get the region checked first.
  if (IsNeedGDPR(country)) return AdLocale::Europe;
  if (country == "JP") return AdLocale::Japan;
  if (IsAmong(country, kAmerica)) return AdLocale::America;
  if (IsAmong(country, kTaiwan)) return AdLocale::Taiwan;
  // Whatever matches nothing ends up in Other, an empty country included, and IsNeedGDPR is false
  // for it as well.
  return country == "CN" ? AdLocale::China : AdLocale::Other;
}

AdLocale Locale::GetAdLocale() { return GetAdLocale(GetLocale()); }

}  // namespace Qb::Kivo::LocalApplication
