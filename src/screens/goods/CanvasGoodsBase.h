// What the shop and the goods screen have in common: a grid of four things a page, the
// window that shows one of them, the choice of a seat in the café, and the rebuilding
// of the café behind a fade.
#pragma once

#include <functional>

#include "data/goods/GoodsData.h"
#include "data/goods/GoodsDataText.h"
#include "screens/base/CanvasPaged.h"
#include "screens/base/GridInput.h"

namespace engine {
class Image;
}

namespace Qb::Kivo {

class CanvasGoodsBase : public CanvasPaged {
 public:
  enum class State {
    Top = 0,
    TopIdle = 1,

    Selection = 100,
    SelectionIdle = 101,

    Placing = 400,
    PlacingIdle = 401,

    Reload = 500,
    ReloadCovering = 501,
    ReloadBuilding = 505,
    ReloadUncover = 555,
    ReloadUncovering = 556,
    ReloadShown = 557,
    ReloadHold = 590,
    ReloadHolding = 591,
    ReloadEnd = 595,

    // The goods screen's alone. Up to its end the first group runs as the reload does.
    AutoSet = 600,
    AutoSetCovering = 601,
    AutoSetBuilding = 605,
    AutoSetUncover = 655,
    AutoSetUncovering = 656,
    AutoSetShown = 657,
    AutoSetEnd = 695,

    ItemUse = 700,
    ItemUseIdle = 701,
    ItemUsing = 720,
  };

  // The values of the windows' buttons in the Back group.
  enum WindowButton { kBack = 0, kQuietClose = 1, kConfirm = 2 };
  static constexpr int kItemsPerPage = 4;

  // The first four of goPanelList.
  CanvasPanelList canvasPanelTop;
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelSelWindow;
  CanvasPanelList canvasPanelGoodsSet;

  int selectItemIndex = 0;
  std::function<void()> cafeReloadLastAction;
  float dataUpdateLoadTimer = 0;  // seconds for which the rebuilt café stays in view

  int GetScrollPage() const { return scScrollPage.GetNowPageNum(); }

  // The backdrop that hides the café.
  void RefreshFadeScreen(bool activeFlag);
  // Marks a goods that changes the sound of the bird on it, or that has a sound of its own.
  void SetSoundIcon(Image& image, const GoodsData& goods) const;

 protected:
  void MyUpdateProc(int state) override;

  // --- The grid and the selection window

  virtual void TopProc() = 0;
  virtual void SubProc() = 0;
  virtual void SetGoodsSel(int itemIndex) = 0;
  virtual void GoodsYesSelect() = 0;

  // Turns the page or opens the tapped item.
  void Browse(GridInput input);
  void OnSelectionButton(int button);
  void CloseSelection();

  static const GoodsDataText& TextsOf(const GoodsData& goods);
  // "ImageGoods" under `holder`.
  static void ShowPicture(Node& holder, const GoodsData& goods);
  // "TextNum" under `holder`: how many are owned, for what can be used up.
  static void ShowOwnedCount(Node& holder, const GoodsData& goods);
  static bool IsCounted(const GoodsData& goods);
  // The picture, the count and the sound icon in one of the windows.
  void ShowInWindow(Node& panel, const GoodsData& goods) const;

  // --- Choosing a seat

  // Puts the selected goods on the seat and saves.
  virtual void PlaceSelection(int seat) = 0;
  // Lets a tutorial drop this frame's presses.
  virtual void FilterPlacing(int& /*back*/, int& /*seat*/) {}

  void StartPlacing();
  void ChangeGoodsSetMode(bool isGoodsSetMode);
  void CafeScroll();
  void SubGoodsProc();

  // --- Rebuilding the café

  virtual void SubCafeReloadProc();
  // The steps that every rebuild takes. Each sets the next state when it is done.
  void BeginRebuild(State next);
  bool AwaitCover(State next);  // true when it is done
  void StepRebuild(State next);
  void Uncover(State next);
  void AwaitUncovered(State next);
  void RunLastAction(State next);
};

}  // namespace Qb::Kivo
