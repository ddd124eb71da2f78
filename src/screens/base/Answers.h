// The three answers of a message window and their sounds, for the dialog and for the
// title's own message window.
#pragma once

#include "framework/audio/AudioManager.h"

namespace Qb::Kivo {

// Back is a no that may sound different.
enum MessageAnswer { kAnswerBack = 0, kAnswerNo = 1, kAnswerYes = 2 };

inline bool IsAnswer(int value) { return value >= kAnswerBack && value <= kAnswerYes; }

inline void PlayAnswerSe(int answer, bool closeButtonSeEnabled, bool yesButtonBuySeEnabled) {
  if (answer == kAnswerBack && closeButtonSeEnabled) {
    PlaySe(SeNames::se03_modori);
  } else {
    PlaySe(answer == kAnswerYes && yesButtonBuySeEnabled ? SeNames::se07_buy : SeNames::se02_kettei);
  }
}

}  // namespace Qb::Kivo
