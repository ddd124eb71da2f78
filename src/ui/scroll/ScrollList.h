// Builds a list the way all the game's lists are set up: vertical, elastic,
// clipped, with a scroll bar whose handle shows only while the list moves.
#pragma once

#include <optional>

#include "engine/widgets/Widgets.h"
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {

struct ScrollListStyle {
  StackStyle column;              // rows keep their own heights
  std::optional<GridStyle> grid;  // cells of one size, in place of the column
  Paint handle{.color = kBlack};
  float barWidth = 14;
};

// Children: "Viewport/Content" and "Scrollbar Vertical". A "PanelNone" or a selection frame goes under "Viewport".
// `row` builds one row; it gives the row's root a ScrollRectPlusContentsCallBack if the row can be picked:
//
//   Button& button = AddButton(parent, "Row", place::Size(860, 150), sprite);
//   return button.GetNode().Add<ScrollRectPlusContentsCallBack>(button).GetNode();
ScrollRectPlus& AddScrollList(Node& parent, std::string name, const Place& where, Template row,
                              const ScrollListStyle& style = {});

}  // namespace Qb::Kivo
