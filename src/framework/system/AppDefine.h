// Constants of the whole app: highlight colours and the web pages it opens. The addresses come from the
// settings, and an empty one opens nothing.
#pragma once

#include <string>
#include <string_view>

#include "framework/Prelude.h"
#include "framework/system/AppVersion.h"
#include "platform/Address.h"

namespace Qb::Kivo {

namespace KivoA {

struct Define {
  static constexpr int SCENE_NO_START = 0;
  static constexpr int SCENE_NO_MAP = 1;
  static constexpr int SCENE_NO_AR = 2;

  // Pad directions.
  static constexpr int DIC_NONE = 0;
  static constexpr int DIC_UP = 1;
  static constexpr int DIC_DOWN = 2;
  static constexpr int DIC_LEFT = 3;
  static constexpr int DIC_RIGHT = 4;
  static constexpr int DIC_SELECT = 5;

  // RRGGBB, without a number sign.
  static constexpr char HighlightColorCode[] = "FF6704";
  static constexpr char DefaultColorCode[] = "278193";
  static constexpr char BackBlueHighlightColorCode[] = "FFB300";
  static constexpr char RedColorCode[] = "FF0000";

  // The tint of a bird that has visited but was never seen.
  static constexpr Color CharaNoDispColor{0.2f, 0.2f, 0.2f, 1};

  static constexpr std::string_view DeepLinkURLSchemes = platform::kLinkScheme;
  static std::string DeepLinkPHPURL();  // the invitation page
  static std::string StoreUrl();

  // A legal page, in Japanese or else in English.
  static std::string GetUrl(std::string_view pageName);
  static std::string PrivacyPolicyURL() { return GetUrl("privacypolicy"); }
  static std::string TermsURL() { return GetUrl("terms"); }
  static std::string TokuteiURL() { return GetUrl("tokusho"); }
};

}  // namespace KivoA
}  // namespace Qb::Kivo
