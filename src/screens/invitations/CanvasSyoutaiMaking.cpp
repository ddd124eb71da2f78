// Making an invitation: of the square as it is, or of its birds on a stage.
#include "game/cafe/CafeController.h"
#include "screens/base/Cover.h"
#include "screens/base/Pictures.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "screens/main/CanvasMain.h"
#include "screens/tutorial/CanvasAdvice.h"

namespace Qb::Kivo {
namespace {

// Describing a café writes to its record, so an invitation is made from a copy.
KivoCafeSaveData CopyOfCafe() {
  KivoCafeSaveData copy;
  copy.SetKivoCafeSaveData(CafeSave());
  return copy;
}

std::shared_ptr<CafeData> DescribeSquare() {
  KivoCafeSaveData cafe = CopyOfCafe();
  return CafeController::CreateCafeDataFromCafeSave(cafe);
}

// The stage and the playing flag go into the copy first, because the description is built from it.
// Food, ads and goods are cleared afterwards, from the finished scene. The café's own saved
// background is not touched.
std::shared_ptr<CafeData> DescribeConcert() {
  KivoCafeSaveData cafe = CopyOfCafe();
  cafe.bgID = OtherSave().GetLastEnsouBG();
  cafe.isPlaying = true;
  auto scene = CafeController::CreateCafeDataFromCafeSave(cafe);
  CafeController::ClearGohanAndAdsFromCafeData(*scene);
  CafeController::ClearGoodsFromCafeData(*scene);
  return scene;
}

}  // namespace

// Both flows share these steps and differ only in the states they pass in. The rebuild starts once
// the fade has ended, so that the change happens behind the cover, and CafeObjectUpdateProc is
// then called until it returns true. The state is read once, so that polling begins on the call
// after CafeObjectUpdateInit. Other states pass through with nothing done.
void CanvasSyoutai::RebuildProc(State covering, State building, State built) {
  CafeController& stage = *CafeController::Instance();
  const auto state = GetCanvasState<State>();
  if (state == covering && !ScreenFade().isNowFadeProc()) {
    stage.CafeObjectUpdateInit();
    NextCanvasState(building);
  } else if (state == building && stage.CafeObjectUpdateProc(false, false)) {
    NextCanvasState(built);
  }
}

// --- The square

void CanvasSyoutai::SubCreateHirobaProc() {
  using enum State;
  switch (GetCanvasState<State>()) {
    case Square:
      scCCon->SetSuspendResumeSkip(true);
      CoverFor(DescribeSquare());
      invitationTempDataHiroba = {};
      return NextCanvasState(SquareCovering);
    case SquareShoot:
      sharePhoto.Shoot(*ccsCafeOneCapture);
      return NextCanvasState(SquareRendering);
    case SquareRendering:
      // Everything but Waiting moves on, including GivenUp, which leaves photoData null.
      // SquareShare tests for that and goes back to the top without opening the share dialog.
      if (sharePhoto.Step(invitationTempDataHiroba.photoData) == PendingPhoto::Status::Waiting) return;
      return NextCanvasState(SquareShare);
    case SquareShare:
      UncoverScreen();
      // The flow takes the flag over, and holds it for as long as its windows are open.
      scCCon->SetSuspendResumeSkip(false);
      if (!invitationTempDataHiroba.photoData) return NextCanvasState(TopIdle);
      NextCanvasState(SquareSharing);
      return CallShareSaveMessage(ShareKind::Hiroba, 0, GoTo(TopIdle), *invitationTempDataHiroba.photoData,
                                  /*saveSkip=*/false, "", {});
    default:
      return RebuildProc(SquareCovering, SquareBuilding, SquareShoot);
  }
}

// --- The concert

int CanvasSyoutai::GetTotalShareCreateCost() {
  // The stage's ID doubles as its index in Place. A stage priced 30 with a ShareCreateCost of 10
  // would come to 40, and the button shows the same sum that StartPaidShare is given.
  return DataSet::Place[OtherSave().GetLastEnsouBG()].Price + OtherDataSet::ShareCreateCost;
}

void CanvasSyoutai::SubCreateEnsouProc() {
  using enum State;
  switch (GetCanvasState<State>()) {
    case Stage:
      scCCon->SetSuspendResumeSkip(true);
      CoverFor(DescribeConcert());
      return NextCanvasState(StageCovering);
    case StageBuilt:
      // Choosing another stage leads through here again, so the price is written anew each time,
      // before the cover lifts.
      canvasPanelEnsouTop.goCanvas->At<Label>("PanelButtons/ButtonCreate/ImagePrice/TextNum")
          .SetText(GroupDigits(GetTotalShareCreateCost()));
      UncoverScreen();
      canvasPanelWindow.CanvasFastOff();
      canvasPanelEnsouTop.CanvasFastOn();
      ChangeEnsouMode(true, StageShowsNormalPlace());
      scCCon->SetSuspendResumeSkip(false);
      return NextCanvasState(Concert);
    default:
      return RebuildProc(StageCovering, StageBuilding, StageBuilt);
  }
}

void CanvasSyoutai::SubEndouTopProc() {
  if (GetCanvasState<State>() == State::Concert) {
    // Concert lasts for one call, which shows the tip; the rest of the handler still runs in that
    // call.
    NextCanvasState(State::ConcertIdle);
    Advice().ShowTipOnce(AdviceID::Ensou);
  }
  const bool back = PollBack();
  const int button = Poll(eButtonUniqueType::Etc_L3);
  if (Advice().isTutorialEvent()) return;

  if (back) {
    PlaySe(SeNames::se03_modori);
    // The stage still holds the concert, so the main screen has to rebuild it; `true` leaves out
    // the catching up.
    MainScreen().DataUpdateCheck(true, 1);
    CanvasOff();
    MainScreen().canvasUISkip = false;
    return;
  }
  CafeScroll();
  if (button == kCreate) {
    PlaySe(SeNames::se02_kettei);
    NextCanvasState(State::ConcertSharing);
    StartPaidShare(ShareKind::Ensou, GetTotalShareCreateCost(), GoTo(State::Concert));
  } else if (button == kStages) {
    PlaySe(SeNames::se02_kettei);
    ButaiList();
    canvasPanelButaiList.CanvasOn();
    NextCanvasState(State::StageList);
  }
}

// --- The stages

void CanvasSyoutai::ButaiList() {
  ScrollRectPlus& list = *scScrollListButaiData;
  ResetRows(list, ButaiListCallbackIndex);
  for (const PlaceData& place : DataSet::Place) {
    if (place.Type != PlaceKind::kStage) continue;
    // Read before the row is created, so it counts the stages listed so far. If only places 7 and
    // 9 were stages, they would be rows 0 and 1 but carry the values 7 and 9, and SubButaiListProc
    // looks the place up by that value.
    const int number = list.GetContentsCount();
    Node& row = list.CreateContentsObject();
    row.At<Label>("ImageHane/TextNum").SetText("+" + GroupDigits(place.Price));
    row.At<Label>("ImageLine/TextName").SetText(DataSet::GetPlaceName(place));
    ChangeLock(row, false);
    RevealPicture(row.At<Image>("ImageBG"), TextureAssetName(NumberedName("place_", place.ID)), Fit::KeepSize);
    list.AddContentsList(number, row, {number, place.ID, /*owned=*/1});
  }
}

void CanvasSyoutai::SubButaiListProc() {
  // The default for this call; a Back or a tap below replaces it with a state of its own.
  NextCanvasState(State::StageListIdle);
  const int back = Poll(eButtonUniqueType::Back);
  const auto tapped = TakeTappedValue(*scScrollListButaiData, ButaiListCallbackIndex);
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    canvasPanelButaiList.CanvasOff();
    NextCanvasState(State::ConcertIdle);
  }
  // Back wins over a tap in the same frame. The tap has been taken by then, so it is dropped.
  if (back != kNoButton || !tapped) return;

  const PlaceData& place = DataSet::Place[*tapped];
  Dialog().SetMessageSelectPlaceChange(place, GoTo(State::StageList), [this, id = place.ID] {
    // Stored before Stage is entered, since DescribeConcert and the price both read the ID from
    // there.
    OtherSave().SetLastEnsouBG(id);
    Saves().SaveShared();
    canvasPanelButaiList.CanvasOff();
    NextCanvasState(State::Stage);
  });
  NextCanvasState(State::StageQuestion);
}

}  // namespace Qb::Kivo
