// The version that the title and the menu show. A change raises the update notice once.
#pragma once

#include <string_view>

namespace Qb::Kivo {

inline constexpr std::string_view kAppVersion = "1.7.1";

}  // namespace Qb::Kivo
