// The feather and rainbow-feather counters of a screen. They glide to a new balance
// instead of jumping, whichever screen changed it.
#pragma once

#include <array>
#include <string>

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

struct PointCounters {
  static constexpr std::array pointPath{"PointSet/Point/Text", "PointSet/PointSP/Text"};

  // One frame's step: a sixth of the way, and the rest at once when little is left.
  static int Ease(int shown, int actual);

  // The labels lie at pointPath under `panel`. With `fastFlag` they show the balance at once.
  void RefreshPoint(const Node& panel, bool fastFlag);

  std::array<Handle<Label>, 2> textPoint;  // by point type
  std::array<int, 2> lastRefreshPoint{};   // as shown
};

}  // namespace Qb::Kivo
