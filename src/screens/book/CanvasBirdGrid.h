// What the picture book and the collection have in common: all the birds, four to
// a page, where a tap on a tile opens a window about that bird.
#pragma once

#include "screens/base/CanvasPaged.h"

namespace Qb::Kivo {

struct CharaData;

class CanvasBirdGrid : public CanvasPaged {
 public:
  static constexpr int kTilesPerPage = 4;

  std::vector<const CharaData*> charaSortedList;  // tiles are numbered by their place in it
  int selectItemIndex = 0;                        // of the bird whose window is open

 protected:
  enum class GridState { Top = 0, TopIdle = 1, Info = 100, InfoIdle = 101 };

  virtual void FillTile(Node& item, int itemIndex) = 0;
  // Fills the info window for a tapped tile.
  virtual void FillInfo(int itemIndex) = 0;
  virtual void BeforePageTurn() {}

  // Shows the grid on its first page.
  void InitScrollPage();
  void TopProc();
  void CloseInfo();
  const CharaData& SelectedBird() const { return *charaSortedList.at(selectItemIndex); }

  CanvasPanelList canvasPanelTop;
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelInfoWindow;

 private:
  void CreateCharaSortedList();
  void SetScrollPage();
};

}  // namespace Qb::Kivo
