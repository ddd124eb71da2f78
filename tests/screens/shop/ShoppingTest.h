// The moves that the tests of the shop and of the goods, song and place screens share.
#pragma once

#include "screens/dialog/CanvasSystem.h"
#include "support/CafeTest.h"

namespace Qb::Kivo::fixture {

class ShoppingTest : public CafeTest {
 protected:
  static bool IsOpen(eCanvasType screen) { return Screens().GetCanvasEnableFlag(screen); }
  static bool Hears(std::string_view sound) { return AudioManager::Instance()->IsPlayingSe(sound); }
  static int Feathers() { return OtherSave().GetPoint(PointType::kFeather); }
};

}  // namespace Qb::Kivo::fixture
