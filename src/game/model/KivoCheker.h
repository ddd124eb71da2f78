// Markers that a scene can carry to tell its check objects apart, and the record
// of one checked seat. They have no behaviour.
#pragma once

#include "framework/Prelude.h"

namespace Qb::Kivo {

class KivoCheker : public Component {};
class KivoDataCheker : public Component {};
class KivoEffectSupport : public Component {};
class KivoHirobaCheker : public Component {};

struct HirobaCheckData {
  int bgID = 0;
  int posIndex = 0;
  int itemID = 0;
  int kivoID = 0;
  int actionIndex = 0;

  void Set(int place, int seat, int goods, int bird, int action) { *this = {place, seat, goods, bird, action}; }
};

}  // namespace Qb::Kivo
