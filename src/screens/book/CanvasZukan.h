// The picture book: what the player knows of each bird. From a bird's page they
// choose its best shot, give it a nickname and look at its card. The café opens it
// straight on the page of a bird that was tapped.
#pragma once

#include <optional>

#include "screens/book/CanvasBirdGrid.h"

namespace engine {
class InputField;
}

namespace Qb::Kivo {

class ScrollRectPlus;

class CanvasZukan : public CanvasBirdGrid {
 public:
  // After those of the grid and the page.
  enum class State {
    InfoRefill = 102,
    BestShot = 200,
    BestShotIdle = 201,
    Card = 300,
    CardIdle = 301,
    Name = 900,
    NameIdle = 901,
  };
  enum InfoButton { kBestShot = 0, kCard = 1, kNickname = 2 };  // in Etc_L3
  enum NameButton { kFocusName = 0, kNameOk = 1 };              // in Etc_L5

  // --- Set by the layout
  InputField* inputFieldNameField = nullptr;
  ScrollRectPlus* scScrollListBestShotData = nullptr;

  // Shows only that bird's page. The screen must have been switched on.
  void OnInfoCanvas(int charaID);

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;
  void FillTile(Node& item, int itemIndex) override { SetCharaPanel(item, itemIndex, std::nullopt); }
  void FillInfo(int itemIndex) override { SetZukanInfo(itemIndex); }
  void BeforePageTurn() override;

 private:
  void SubProc();
  void LeaveInfo();
  void OnInfoButton(int button);
  void SubPhotoProc();
  void SubCollectionInfoProc();
  void InputProc();

  // A best shot is fitted into a square of `maxSize`, or else has its own size.
  void SetCharaPanel(Node& item, int itemIndex, std::optional<float> maxSize);
  void SetZukanInfo(int itemIndex);
  void MarkPageOpened(int bird);
  void NewFlagSave() const;

  void SetPhotoList();
  void ChooseBestShot(int photoIndex);
  // Choosing the best shot again clears it.
  static void SetPhotoBest(int photoAlbumIndex, int photoIndex);
  static void SavePhotoAlbumFile();
  void RefreshBestShotMarks();

  void CallInputPanel(int charaIndex);
  void SetInputPanelText(int guestIndex);
  void SaveInputString(int guestIndex);
  void CloseInputPanel();

  CanvasPanelList canvasPanelPhotoWindow;
  CanvasPanelList canvasPanelNameWindow;
  CanvasPanelList canvasPanelCollectionWindow;
  int inputNameCharaIndex = 0;
  bool changeNewFlag = false;  // a changed seen mark waits to be saved
  int BestShotListCallbackIndex = -1;
};

}  // namespace Qb::Kivo
