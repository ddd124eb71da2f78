// The order in which every screen lists the birds.
#pragma once

#include <algorithm>
#include <vector>

#include "data/DataSet.h"

namespace Qb::Kivo {

// Negative if x comes first, 0 if equal: priorities 3 and 5 give 0 - 1 = -1. Comparing instead of
// subtracting cannot overflow.
inline int CreateCharaSortedListCompare(const CharaData& x, const CharaData& y) {
  return (x.Priority > y.Priority) - (x.Priority < y.Priority);
}

// The pointers lead into DataSet::Chara and hold only while that table stays in place. Birds of
// equal priority have no guaranteed order.
inline std::vector<const CharaData*> BirdsByPriority() {
  std::vector<const CharaData*> birds;
  for (const CharaData& bird : DataSet::Chara) birds.push_back(&bird);
  std::ranges::sort(birds, [](const auto* x, const auto* y) { return CreateCharaSortedListCompare(*x, *y) < 0; });
  return birds;
}

}  // namespace Qb::Kivo
