// A text of the desktop's own overlays, which the system texts do not cover.
#pragma once

#include <string>

#include "framework/locale/LocaleManager.h"

namespace Qb::Kivo {

struct Wording {
  const char* japanese;
  const char* english;

  const char* Text() const { return LocaleManager::EffectiveLanguage() == eLocaleLanguage::JP ? japanese : english; }
};

}  // namespace Qb::Kivo
