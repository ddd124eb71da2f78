// The entries of a weighted pick.
#pragma once

#include <span>

namespace Qb::Kivo {

struct HitListData {
  int ID = 0;       // the bird, seat or goods that the entry stands for
  int Percent = 0;  // its weight
  bool SkipFlag = false;
};

using HitList = std::span<const HitListData>;

struct HitIndex {
  int index = -1;  // in the list; -1 when nothing was picked
  int drawn = 0;
};

}  // namespace Qb::Kivo
