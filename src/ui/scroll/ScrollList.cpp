/*
 * Builds the root image, a clipped viewport and the content inside it, then adds the
 * ScrollRectPlus to the root and points it at them. The nodes come first because the list stores
 * their addresses.
 */
#include "ui/scroll/ScrollList.h"

namespace Qb::Kivo {
namespace {

constexpr float kUnitsPerNotch = 60;
constexpr float kBarInset = 4;

}  // namespace

ScrollRectPlus& AddScrollList(Node& parent, std::string name, const Place& where, Template row,
                              const ScrollListStyle& style) {
  const BuildScope scope;
  // The clear image lets a drag begin between the rows.
  Node& root = AddImage(parent, std::move(name), where, {}, kClear).GetNode();
  Node& viewport = AddBox(root, "Viewport");
  viewport.Add<ClipMask>();
  // Only one kind is built; style.column is ignored once style.grid is set.
  Node& content = style.grid ? AddGrid(viewport, "Content", place::TopBand(0), *style.grid, Axes::Height)
                             : AddColumn(viewport, "Content", place::TopBand(0), style.column, Axes::Height);

  auto& list = root.Add<ScrollRectPlus>();
  list.content = list.goContent = &content;
  list.viewport = &viewport;
  list.horizontal = false;
  list.scrollSensitivity = kUnitsPerNotch;
  list.goContentsBaseObject = std::move(row);
  list.canvasGroup = &root.Add<GroupAlpha>();
  // The bar hangs from the root beside the viewport, outside the node with the clip mask.
  list.SetVerticalScrollbar(
      &AddScrollBar(root, "Scrollbar Vertical", place::RightBand(style.barWidth, kBarInset, kBarInset), style.handle));
  list.verticalScrollbarVisibility = ScrollRectPlus::ScrollbarVisibility::AutoHide;
  list.ScrollBarAutoCrossFadeAlphaEnable = true;
  return list;
}

}  // namespace Qb::Kivo
