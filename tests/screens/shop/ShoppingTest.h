// The moves that the tests of the shop and of the goods, song and place screens share.
#pragma once

#include "screens/dialog/CanvasSystem.h"
#include "support/CafeTest.h"

namespace Qb::Kivo::fixture {

class ShoppingTest : public CafeTest {
 protected:
  // Taps each text, or each node whose path begins with a slash, and lets windows settle.
  void Choose(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
      target.starts_with('/') ? player->TapNode(target) : player->TapText(target);
      Wait(0.3);
    }
  }

  void OpenFromMenu(std::string_view tile) { Choose({"/CanvasMain/PanelTop/ButtonMenu", tile}); }
  void GoBack() {
    Back();
    Wait(0.3);
  }

  static bool IsOpen(eCanvasType screen) { return Screens().GetCanvasEnableFlag(screen); }
  static bool Hears(std::string_view sound) { return AudioManager::Instance()->IsPlayingSe(sound); }
  static int Feathers() { return OtherSave().GetPoint(PointType::kFeather); }
  static int RainbowFeathers() { return OtherSave().GetPoint(PointType::kRainbow); }
  static const CafeData& Scene() { return *CafeController::Instance()->GetNowCafeData(); }
};

}  // namespace Qb::Kivo::fixture
