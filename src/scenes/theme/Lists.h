// The theme's two ways of showing many things: a list that scrolls and a grid that
// turns pages.
#pragma once

#include "scenes/theme/Theme.h"
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo::theme {

// Rows keep their own size. The message of an empty list is "Viewport/PanelNone", hidden until the list fills it in.
ScrollRectPlus& List(Node& parent, std::string name, const Place& where, Template row, float spacing = 18);
// The same with its rows as the cells of a grid.
ScrollRectPlus& List(Node& parent, std::string name, const Place& where, Template row, const GridStyle& grid);
// "PanelList", the box of a window's list "ScrollView". It is as high as the rows that the window opens with, within
// the limits, so that a short list leaves no blank.
Node& ListBox(Node& window, float width, float shortest, float tallest);
// A card for a list's template that reports a tap to its list.
Node& ListRow(Node& parent, Vec2 size);

// The list that FillLanguageList fills, for a window or another column.
ScrollRectPlus& LanguageList(Node& column);

// "PanelLR" with an arrow at each end of `where`: 0 at the left and 1 at the right.
Node& Arrows(Node& parent, const Place& where, eButtonUniqueType group = eButtonUniqueType::LR_L1);

struct GridOptions {
  int columns = 2;
  int rows = 2;
  Vec2 cell{470, 620};
  Vec2 spacing{32, 32};
  Vec2 offset{0, 60};                    // of the cells' middle from the screen's
  std::function<void(Node& cell)> fill;  // a cell comes as a card that is a button of Etc_L2
};
// What ScrollPageSupport works on: "ListSet/PanelPage/Button (n)", and under the cells "PanelPageNum/TextPage" and
// "PanelLR". `panel` must fill the screen.
void PagedGrid(Node& panel, GridOptions options);

}  // namespace Qb::Kivo::theme
