// The dots that count up behind "Connecting" while a screen waits for the server's
// time. The title and the café both derive from it.
#pragma once

#include <array>

#include "engine/Time.h"
#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class ConnectionDots {
 public:
  static constexpr float connectionDotInterval = 1;
  static constexpr std::array connectionDotList{"", ".", "..", "..."};

  Label* connectionDotText = nullptr;  // set by the layout
  int connectionDotCount = 0;
  float connectionDotTime = 0;

  void InitConnectionDot() {
    connectionDotCount = 0;
    connectionDotTime = 0;
    UpdateConnectionDot();
  }

  void ProcConnectionDot() {
    connectionDotTime += Time::Delta();
    if (connectionDotTime < connectionDotInterval) return;
    connectionDotTime = 0;
    connectionDotCount = (connectionDotCount + 1) % connectionDotList.size();
    UpdateConnectionDot();
  }

  void UpdateConnectionDot() { connectionDotText->SetText(connectionDotList[connectionDotCount]); }
};

}  // namespace Qb::Kivo
