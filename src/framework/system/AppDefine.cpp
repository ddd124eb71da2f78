/*
 * Looks up the app's web addresses in the platform settings on each call.
 */
#include "framework/system/AppDefine.h"

#include <fmt/format.h>

#include "framework/locale/LocaleManager.h"
#include "platform/Platform.h"

namespace Qb::Kivo::KivoA {

std::string Define::DeepLinkPHPURL() { return platform::Platform::Get().GetSettings().link.page; }
std::string Define::StoreUrl() { return platform::Platform::Get().GetSettings().pages.store; }

// Joins the parts without adding a slash, so the folder setting must end in one: "terms" becomes
// "terms.html" in Japanese and "terms_en.html" otherwise.
std::string Define::GetUrl(std::string_view pageName) {
  const std::string& folder = platform::Platform::Get().GetSettings().pages.legal;
  if (folder.empty()) return "";
  return fmt::format("{}{}{}.html", folder, pageName, LocaleManager::Instance()->IsSelectLangJapanese() ? "" : "_en");
}

}  // namespace Qb::Kivo::KivoA
