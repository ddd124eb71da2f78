// Finds the button or layout point that a pad direction should move to: the
// nearest one that way, with sideways distance counting more, or by wrapping
// round the farthest one the other way. Distances are whole world units.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/widgets/Button.h"
#include "framework/Prelude.h"

namespace Qb::Kivo {

class NearPointSearchScript {
 public:
  enum Direction { kUp = 0, kDown = 1, kLeft = 2, kRight = 3, kAny = 4 };
  using Buttons = std::span<Button* const>;  // may hold nulls

  // By direction. A candidate lies that way when its offset times dicX or dicY is negative.
  static constexpr std::array<int16_t, 4> dicX{0, 0, 1, -1}, dicY{-1, 1, 0, 0};
  // 1 where the y distance, or the x distance, is the sideways one.
  static constexpr std::array<int16_t, 5> dicHWX{0, 0, 1, 1, 0}, dicHWY{1, 1, 0, 0, 0};
  static constexpr std::array<int16_t, 5> dicTurn{1, 0, 3, 2, 4};
  static constexpr float pushDicScale = 2;

  // The searches answer `current` when they find nothing.
  void CreateListData(int max);
  int SettingDataNearPoint(int current, int x, int y, int d) const;
  static int ButtonNearPoint(Buttons buttons, int current, const Button& selected, int d, bool loop);
  static int ButtonNearPoint(Buttons buttons, int current, int x, int y, int d, bool loop);
  // One pass. `area` limits the sideways distance; 0 does not.
  static int ButtonNearPointCalc(Buttons buttons, int current, int x, int y, int d, bool reverse, int area);
  // The highest or the lowest button that can be used, or -1.
  static int SerachLastPoint(Buttons buttons, bool highest);

  int layoutPosMax = 0;
  std::vector<int> posXList, posYList;
  std::vector<bool> dispList;  // the point shows and may be chosen
};

}  // namespace Qb::Kivo
