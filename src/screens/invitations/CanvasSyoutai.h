// The invitation screen. It makes invitations of the square as it is or of its birds on
// a stage, lists those made and those received, and opens a received one as a concert.
// Every invitation, a session's too, is stored, paid for and shared through its flow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/codec/Bytes.h"
#include "framework/share/Sharing.h"
#include "screens/invitations/CanvasConcertBase.h"

namespace Qb::Kivo {

class CanvasSyoutai : public CanvasConcertBase {
 public:
  enum class State {
    Top = 0,
    TopIdle = 1,

    Received = 100,
    ReceivedIdle = 101,
    ReceivedDeleting = 102,

    Made = 200,
    MadeIdle = 201,
    MadeDeleting = 202,

    Square = 300,
    SquareCovering = 301,
    SquareBuilding = 302,
    SquareShoot = 305,
    SquareRendering = 310,
    SquareShare = 320,
    SquareSharing = 350,

    Stage = 400,
    StageCovering = 401,
    StageBuilding = 402,
    StageBuilt = 420,

    Concert = 500,
    ConcertIdle = 501,

    StageList = 600,
    StageListIdle = 601,

    ConcertSharing = 700,
    StageQuestion = 701,
  };

  // The values of the buttons in Etc_L1 and in Etc_L3. A row's delete button has its row number in Etc_L5.
  enum TopButton { kSquare = 0, kConcert = 1, kMadeList = 2, kReceivedList = 3 };
  enum ConcertButton { kStages = 1, kCreate = 2 };

  static constexpr int kVisitPrice = 5;  // rainbow feathers, once the day's free visits are spent

  struct InvitationTempData {
    std::shared_ptr<PhotoData> photoData;
  };

  // --- Set by the layout

  ScrollRectPlus* scScrollListSyoutaiPresentData = nullptr;
  ScrollRectPlus* scScrollListSyoutaiCreateData = nullptr;
  ScrollRectPlus* scScrollListButaiData = nullptr;

  // In the order of goPanelList.
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelSyoutaiPresent;
  CanvasPanelList canvasPanelSyoutaiCreate;
  CanvasPanelList canvasPanelEnsouTop;
  CanvasPanelList canvasPanelButaiList;

  void RefreshPoint(bool fastFlag) { pointCounters.RefreshPoint(*canvasPanelEnsouTop.goCanvas, fastFlag); }

  // --- The two lists. A `type` is one of PhotoInvitationManager's.

  // Call it right after switching the screen on, to start on the received list.
  void OnPresentCanvas();
  // Newest first. An entry that cannot be shown gets no row.
  void SyoutaiList(ScrollRectPlus& scrollList, int type);
  // The row is hidden, and the others keep their numbers.
  void SyouteiListDeleteContents(int type, int row);
  static void ShowEmptyText(Label& text);
  void CallMessageSelectSyoutai(std::shared_ptr<CafeData> cafeData, std::shared_ptr<PhotoData> photoData);

  // By row.
  std::vector<int> scrollListSyoutaiIndexList;  // of the entry
  std::vector<std::shared_ptr<PhotoData>> scrollListSyoutaiPhotoDataList;
  std::vector<std::shared_ptr<CafeData>> scrollListSyoutaiCafeDataList;
  int SyoutaiListCallbackIndex = kNoRow;
  std::shared_ptr<CafeData> selectEnsouCafeData;

  // --- Making one

  static int GetTotalShareCreateCost();
  void ButaiList();
  static void ChangeLock(Node& row, bool enable) { row.At("ImageLock").SetActive(enable); }
  void ChangeEnsouMode(bool isGoodsSetMode, bool isNormalMode) { SetConcertView(isGoodsSetMode, isNormalMode); }

  InvitationTempData invitationTempDataHiroba;
  int ButaiListCallbackIndex = kNoRow;

  // --- Sharing

  // Asks, stores the scene on the stage as a made invitation, runs `yesAddAction` and offers to share it. With
  // `saveSkip` it only offers to share `entry`. `endAction` runs once, however the player leaves. The screen need not
  // be on.
  void CallShareSaveMessage(ShareKind type, int usePoint, Action endAction, const PhotoData& pd, bool saveSkip,
                            std::string dayString, Action yesAddAction, Bytes entry = {});

  std::function<void(Sharing::PostResult)> actionShareResult;

  // Lets go of the lists' pictures.
  void OnDisable() override;

 protected:
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;
  void MyUpdatePanelProc(float seconds) override;

 private:
  class ShareFlow;

  // What tells the made list from the received one.
  struct ListView {
    int type;
    CanvasPanelList& panel;
    ScrollRectPlus& rows;
    State entered, idle, deleting;
  };

  void TopProc();
  void OnTopButton(int button);
  void ReleasePhotos();
  void PanelInit() {}
  void RefreshFadeScreen() {}

  ListView ViewOf(int type);
  void OpenList(int type);
  void AddInvitationRow(ScrollRectPlus& scrollList, int type, int entry);
  void RefreshEmptyText(const ListView& view);
  void SubPresentListProc();
  void SubCreateListProc();
  int ListProc(const ListView& view);
  void LeaveList(const ListView& view);
  void AskToDelete(const ListView& view, int row);
  void PreviewProc(const ScrollRectPlus& scrollList);
  void ReshareProc();
  void OpenConcert(std::shared_ptr<CafeData> cafeData);

  void SubCreateHirobaProc();
  void SubCreateEnsouProc();
  void RebuildProc(State covering, State building, State built);
  void SubEndouTopProc();
  void SubButaiListProc();
  void SubButaiSelectWaitProc() { PaidShareProc(); }

  PendingPhoto preview{PendingPhoto::Use::Showing};
  std::vector<bool> rowHasPreview;  // or gets it within a few frames
  int previewRow = kNoRow;
  int reshareRow = kNoRow;
};

}  // namespace Qb::Kivo
