// The full-screen fade behind which the café stage is rebuilt. Neither call does
// anything when the screen is already that way.
#pragma once

#include "framework/fade/FadeManager.h"

namespace Qb::Kivo {

inline void CoverScreen() {
  constexpr float kSeconds = 0.3f;
  if (FadeManager& fade = *FadeManager::Instance(); !fade.isFadeOut()) fade.FadeOut(kSeconds);
}

inline void UncoverScreen() {
  constexpr float kSeconds = 0.5f;
  if (FadeManager& fade = *FadeManager::Instance(); fade.isFadeOut()) fade.FadeIn(kSeconds);
}

}  // namespace Qb::Kivo
