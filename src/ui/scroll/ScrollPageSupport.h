// A grid of item buttons in pages that wrap round. Three copies of the page panel
// stand side by side, the previous, the current and the next, and slide together.
// Its screen steps it in every frame in which it shows:
//
//   int lr = ...;  // a flick or a pressed arrow, or -1
//   if (const int swiped = grid.AutoScrollProc(); swiped >= 0) lr = swiped;
//   if (!grid.IsClickCancel()) ...;  // poll the items
//   if (lr >= 0) grid.CallLRButtonAction(lr, 1);
//   grid.AutoScrollMoveProc(false);
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/widgets/Label.h"
#include "framework/Prelude.h"
#include "ui/input/PressWatch.h"

namespace Qb::Kivo {

class ScrollPageSupport {
 public:
  static constexpr int kNoTurn = -1, kPreviousPage = 0, kNextPage = 1;
  static constexpr int kPanelCount = 3;
  static constexpr int kCurrentPanel = 1;

  // Dresses one slot for an item. An empty grid shows its first slot for item -1.
  using Filler = std::function<void(Node& slot, int item)>;

  // Only the first call has an effect. The page panel holds "Button (0)" and so on, and carries the Copyable that
  // AddCopyable gives it, from which the two side panels are built. The counter and the arrows may be null.
  void InitPage(Node& parent, Node& pagePanel, int itemsPerPage, Label* pageText, Node* arrowParent, Vec2 canvasSize,
                bool localMove = false);
  void AutoScrollInit(Vec2 canvasSize);
  // With `reload` it stays on the page it is on.
  void SetPage(int count, Filler filler, bool reload);

  void RefrechItemSelectAll();
  void RefrechItemSelect(int panel, bool off);
  void SetItemData(Node& slot, bool show, int item);
  void RefreshPageNumber();

  // --- Turning pages

  void CallLRButtonAction(int lr, int count = 1);
  void ChangePage(int page);        // at once and silently
  bool MovePage(int lr);            // only the page number; true if it changed
  void AutoScrollMovePage(int lr);  // only the slide

  // Follows a swipe. At its release it answers kPreviousPage or kNextPage if it went over half a page.
  int AutoScrollProc();
  void AutoScrollMoveProc(bool quick);
  void AutoScrollReset();
  // The page to turn to while an item is dragged near a side of the screen.
  int AutoScrollLRMoveProc();

  bool IsClickCancel() const;                                      // the swipe has gone 5 mm
  bool IsAutoScrollMoved() const { return autoScrollMoveX == 0; }  // the panels rest
  bool IsOnePage() const { return itemPageNum >= itemCount; }
  int GetNowPageNum() const { return itemPageNow; }
  int GetOnePageNum() const { return itemPageNum; }
  void SetAutoScrollStop(bool stop) { autoScrollStop = stop; }

  // --- Reordering, after the screen has moved the data and refilled the grid

  // Sets the items between the two back by a slot, from where they slide into place.
  void MoveItemSelectAll(int from, int to);
  void MoveItemSelect(int panel, int from, int to);
  // Puts the selected item under the finger. While it does not take taps, the item beneath can be found.
  void MoveItemSyncAll(int selected, bool raycast);
  void MoveItemSync(int panel, int selected, bool raycast);
  // The item whose slot is under the finger, as that slot's buttons report it, or -1.
  int ItemUnderFinger() const;
  void ResetSiblingIndex();
  void ResetSiblingIndex(int panel);

  int itemPageNum = 6;  // items on a page
  int itemCount = 0;
  int itemPageMax = 1;
  int itemPageNow = 0;
  std::array<std::vector<Vec3>, kPanelCount> vec3ItemLocalPositionArray;  // the slots' homes
  std::array<std::vector<Node*>, kPanelCount> goItemObjArray;
  std::array<Node*, kPanelCount> trItemPageArray{};
  Label* textPageNum = nullptr;
  Node* goLRParent = nullptr;
  bool enableLocalMove = false;  // items ease back to their homes
  Filler actionSetItemData;

  // In canvas units; y runs from the top, but for canvasMousePosOrgY.
  float canvasMousePosX = 0, canvasMousePosY = 0, canvasMousePosOrgY = 0;
  float canvasScreenWidth = 0, canvasScreenHeight = 0;
  float canvasScreenScale = 1;  // canvas units to a screen pixel
  float startPositionX = 0, endPositionX = 0, startPositionY = 0, endPositionY = 0;
  float autoScrollPanelSizeW = 0;
  bool autoScrollStop = false;
  float autoScrollMoveX = 0;  // the panels' common offset
  float autoScrollMoveY = 0;
  bool isDrag = false;

 private:
  int WrapPage(int page) const { return (page % itemPageMax + itemPageMax) % itemPageMax; }
  int FirstItemOf(int panel) const { return WrapPage(itemPageNow + panel - kCurrentPanel) * itemPageNum; }
  std::span<const int> PanelsInUse() const;
  void ReadPointer();
  void PlacePanels();
  void EaseItemsHome(int panel, bool quick);

  PressWatch press;
  Vec2 pressTravel{0};  // of the press that is being held or released
};

}  // namespace Qb::Kivo
