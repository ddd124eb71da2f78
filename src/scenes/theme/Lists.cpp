/*
 * Builds the scrolling lists and paged grids out of the theme's cards, buttons and texts. Both
 * List overloads go through BuildList, which gives them the same handle and the same hidden
 * message, and differ just in how they arrange the rows. PagedGrid hands BuildGridPage over as the
 * template of a page. FitRows looks up the list "ScrollView" by its path, so that list must be in
 * the ListBox by the first late update.
 */
#include "scenes/theme/Lists.h"

#include <fmt/format.h>

#include "engine/render/RoundedSprite.h"
#include "engine/widgets/Copyable.h"
#include "ui/scroll/ScrollList.h"

namespace Qb::Kivo::theme {
namespace {

constexpr float kArrowSize = 124;
constexpr int kBarRadius = 7;

// Once open, the box only grows: rows that are taken away must not move the others under the player's finger.
class FitRows : public Component {
 public:
  FitRows(float shortest, float tallest) : shortest(shortest), tallest(tallest) {}

  // Each opening may shrink the box again: for three late updates the floor is `shortest` and not
  // the height left from before.
  void OnEnable() override { framesToSettle = kSettlingFrames; }

  void OnLateUpdate() override {
    Node& box = GetNode();
    // With limits of 300 and 900, rows of 500 give a box of 500. If they later drop to 400, the
    // floor is the present 500 and the box stays.
    const float lowest = framesToSettle > 0 ? shortest : box.Size().y;
    if (framesToSettle > 0) --framesToSettle;
    box.SetSize({box.Size().x, std::min(std::max(box.At("ScrollView/Viewport/Content").Size().y, lowest), tallest)});
  }

 private:
  static constexpr int kSettlingFrames = 3;  // until the rows of the last opening are gone and the new ones laid out

  float shortest, tallest;
  int framesToSettle = 0;
};

Node& BuildGridPage(Node& parent, const GridOptions& options) {
  Node& page = AddBox(parent, "PanelPage", place::Size(1080, 1920));
  const Vec2 middle = Vec2(options.columns - 1, options.rows - 1) / 2.f;
  for (int slot = 0; slot < options.columns * options.rows; ++slot) {
    // The integer division gives the row from the top, while y points up. In the default 2 x 2
    // grid, slot 0 has the steps (-0.5, 0.5) and its middle at (-251, 386); slot 3 is at (251,
    // -266).
    const Vec2 steps(slot % options.columns - middle.x, middle.y - slot / options.columns);
    Node& cell = Card(page, fmt::format("Button ({})", slot),
                      place::Center(options.cell, options.offset + steps * (options.cell + options.spacing)));
    Wire(cell, {eButtonUniqueType::Etc_L2, slot});
    // There is no default for `fill`; an empty one throws std::bad_function_call here.
    options.fill(cell);
  }
  return page;
}

ScrollRectPlus& BuildList(Node& parent, std::string name, const Place& where, Template row, ScrollListStyle style) {
  style.handle = {RoundedSprite(kBarRadius), kSoftTeal};
  auto& list = AddScrollList(parent, std::move(name), where, std::move(row), style);
  Node& none = AddBox(list.GetNode().At("Viewport"), "PanelNone");
  Text(Well(none, "ImageNoneBG", place::Center({640, 180})).GetNode(), "TextNone", place::Fill(24));
  none.SetActive(false);
  return list;
}

}  // namespace

ScrollRectPlus& List(Node& parent, std::string name, const Place& where, Template row, float spacing) {
  return BuildList(parent, std::move(name), where, std::move(row),
                   {.column = {.spacing = spacing, .padding = {0, 12}}});
}

ScrollRectPlus& List(Node& parent, std::string name, const Place& where, Template row, const GridStyle& grid) {
  return BuildList(parent, std::move(name), where, std::move(row), {.grid = grid});
}

Node& ListBox(Node& window, float width, float shortest, float tallest) {
  return AddBox(window, "PanelList", place::Size(width, tallest)).Add<FitRows>(shortest, tallest).GetNode();
}

Node& ListRow(Node& parent, Vec2 size) {
  Node& row = Card(parent, "Row", place::Center(size));
  row.Add<ScrollRectPlusContentsCallBack>(row.Add<engine::Button>());
  return row;
}

ScrollRectPlus& LanguageList(Node& column) {
  return List(column, "ScrollView", place::Size(640, 310), [](Node& parent) -> Node& {
    Node& row = ListRow(parent, {600, 130});
    Text(row, "Text", place::Fill({20, 6, 20, 0}), {}, kHeading);
    return row;
  });
}

Node& Arrows(Node& parent, const Place& where, eButtonUniqueType group) {
  Node& arrows = AddBox(parent, "PanelLR", where);
  IconButton(arrows, "ButtonL", "icon_left", {group, 0}, place::Left(Vec2(kArrowSize)), Primary);
  IconButton(arrows, "ButtonR", "icon_right", {group, 1}, place::Right(Vec2(kArrowSize)), Primary);
  return arrows;
}

void PagedGrid(Node& panel, GridOptions options) {
  const float height = options.rows * (options.cell.y + options.spacing.y) - options.spacing.y;
  // With the defaults the cells are 2 x 652 - 32 = 1272 high, so the arrows' middle lies 636 + 24
  // + 62 = 722 below theirs, at y = -662.
  const Vec2 below = options.offset - Vec2(0, height / 2 + 24 + kArrowSize / 2);
  // Captured by copy, `fill` included, so the template does not depend on this call's parameter.
  AddCopyable(AddBox(panel, "ListSet"), [options](Node& parent) -> Node& { return BuildGridPage(parent, options); });
  Node& counter = Pill(panel, "PanelPageNum", place::Center({240, 84}, below), kCream).GetNode();
  Text(counter, "TextPage", place::Fill({20, 0}), {}, OneLine(kBody));
  Arrows(panel, place::Center({560, kArrowSize}, below));
}

}  // namespace Qb::Kivo::theme
