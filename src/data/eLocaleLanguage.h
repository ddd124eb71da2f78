// The game's languages. Every text table holds one entry a language, in this order, and the value is saved.
#pragma once

namespace Qb::Kivo {

enum class eLocaleLanguage { JP = 0, EN = 1, TW = 2, CN = 3, FR = 4, LENGTH = 5 };

inline constexpr int kLanguageCount = static_cast<int>(eLocaleLanguage::LENGTH);

constexpr bool IsLanguage(int value) { return value >= 0 && value < kLanguageCount; }

}  // namespace Qb::Kivo
