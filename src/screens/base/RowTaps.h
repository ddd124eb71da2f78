// Taps on the rows of a list. A tap only leaves its row's number in a field of the
// screen; the state's handler takes it from there after it has polled its buttons.
#pragma once

#include <optional>

#include "framework/audio/AudioManager.h"
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {

inline constexpr int kNoRow = -1;

// Empties the list and scrolls it to the top. `tappedRow` must live as long as the list.
inline void ResetRows(ScrollRectPlus& list, int& tappedRow) {
  list.SupportInit();
  list.resetTopScrollPos();
  tappedRow = kNoRow;
  list.SetCallBack([&tappedRow](int index, const std::vector<int>&) {
    tappedRow = index;
    PlaySe(SeNames::se02_kettei);
  });
}

// Uses the tap up and gives what its row stands for, which is the row's second value.
inline std::optional<int> TakeTappedValue(const ScrollRectPlus& list, int& tappedRow) {
  const std::vector<int>* value = list.GetContentsCallBackValue(std::exchange(tappedRow, kNoRow));
  return value ? std::optional(value->at(1)) : std::nullopt;
}

}  // namespace Qb::Kivo
