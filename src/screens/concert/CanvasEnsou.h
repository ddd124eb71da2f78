// The concert screen, which plays a received café on the stage until the player leaves.
// Its session editor lets two of the player's birds and one effect join a copy of that
// café, and shares the result as a new invitation.
#pragma once

#include <memory>
#include <vector>

#include "screens/invitations/CanvasConcertBase.h"

namespace Qb::Kivo {

class CanvasEnsouOpening;

class CanvasEnsou : public CanvasConcertBase {
 public:
  enum class State {
    Top = 0,
    TopIdle = 1,

    Load = 100,
    LoadCovering = 101,
    LoadBuilding = 102,
    LoadBuilt = 120,
    OpeningStart = 130,
    OpeningUncover = 132,
    OpeningPlaying = 135,
    MusicStart = 137,
    MusicWaiting = 138,
    LoadEnd = 150,

    Editor = 200,
    EditorIdle = 201,
    EditorSharing = 250,

    BirdList = 300,
    BirdListIdle = 301,

    EffectList = 400,
    EffectListIdle = 401,

    Session = 500,
    SessionCovering = 501,
    SessionBuilding = 502,
    SessionBuilt = 520,

    Seat = 600,
    SeatIdle = 601,
  };

  // The values of the buttons in Etc_L1 and in Etc_L2.
  static constexpr int kSessionButton = 0;
  enum EditorButton { kCallMembers = 0, kAddEffect = 1, kShare = 2 };

  static constexpr int kMaxMembers = 2;
  // Entries of the session's choices.
  static constexpr int kNotChosen = -1;
  static constexpr int kChosen = 1;

  // --- Set by the layout

  ScrollRectPlus* scScrollListCharaChangeData = nullptr;
  ScrollRectPlus* scScrollListAddEffectData = nullptr;
  std::vector<Sprite> effectPictures;  // by effect
  CameraCaptureSupport* scCameraCaptureSupportSession = nullptr;

  // In the order of goPanelList.
  CanvasPanelList canvasPanelTop;
  CanvasPanelList canvasPanelWindowBG;
  CanvasPanelList canvasPanelWindow;
  CanvasPanelList canvasPanelCharaList;
  CanvasPanelList canvasPanelEffectList;
  CanvasPanelList canvasPanelPlaceSel;

  // --- The concert

  // Call it right after switching the screen on. On a stage the café loses its food and its crow.
  void OnEnsouCanvas(std::shared_ptr<CafeData> cafeData);
  void ChangeInvitationPlayMode(bool isGoodsSetMode, bool isNormalMode) {
    SetConcertView(isGoodsSetMode, isNormalMode);
  }
  void ResetCafeScroll();

  int m_init_page = 0;
  float ensouOpeningTimer = 0;            // seconds until the music starts
  std::shared_ptr<CafeData> topCafeData;  // as received

  // --- The session

  void InitSessionData();
  int GetCharaSelectCount() const;
  int GetTotalShareCreateCost() const;
  void RefreshSessionPoint();
  void RefreshShopPoint(bool fastFlag) { pointCounters.RefreshPoint(*canvasPanelWindow.goCanvas, fastFlag); }
  // Chooses that effect as the one new one, or gives it up if it was chosen.
  void SetEffectSelect(int index);
  // Adds the choices to `cafeData`, which is a copy of `srcCafeData`.
  void UpdateCafeData(CafeData& cafeData, const CafeData& srcCafeData);

  // The player's birds that can join that café. False when there are none.
  bool CharaChangeList(const CafeData& cafeData);
  void CharaChangeListOne(int& rowCount, int bird);
  void UpdataCharaChangeListText();
  void AddEffectList();
  // Swaps the editor's windows for the seat markers of that bird. Swapping back leaves the markers.
  void ChangeCharacterSetMode(bool isGoodsSetMode, int charaSelect, const CafeData* cafeData);

  std::shared_ptr<CafeData> createSessionCafeData;
  std::vector<int> charaSelectList;    // by bird: its seat
  std::vector<int> effectSelectList;   // by effect: the new one
  std::vector<int> effectSettingList;  // by effect: those that the received café has
  int charaSelectNow = 0;              // the bird whose seat is being chosen
  int CharaChangeListCallbackIndex = kNoRow;
  int AddEffectListCallbackIndex = kNoRow;

 protected:
  void InitOriginal() override { m_init_page = 0; }
  void ResetCanvasOrginal(bool isInitialize) override;
  void MyUpdateProc(int state) override;
  void MyUpdatePanelProc(float seconds) override;

 private:
  CanvasEnsouOpening& Opening() const;
  void TopProc();
  void EndConcert();
  void SubCafeLoadProc();
  void StartConcertBuild();
  void OpeningProc();

  void SubCreateTopProc();
  void OnEditorButton(int button);
  void CancelSession();
  std::optional<int> TakeChoice(CanvasPanelList& panel, const ScrollRectPlus& list, int& tappedRow);
  void SubCharaListProc();
  void SubEffectListProc();
  void SubSelectCharaPosProc();
  void RebuildSession();
  void SubSessionLoadProc();
};

}  // namespace Qb::Kivo
