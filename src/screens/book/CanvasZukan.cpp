/*
 * Runs the picture book: the grid, one bird's page, and the windows for its best shot, card and
 * nickname. MyUpdateProc passes each frame to the handler of the current state group, which moves
 * its state on to the idle one before it polls for input, so that a state set by a button stands.
 * The best-shot and nickname windows close into InfoRefill, which fills the page and the tiles
 * again.
 */
#include "screens/book/CanvasZukan.h"

#include "engine/widgets/InputField.h"
#include "screens/base/Photos.h"
#include "screens/base/RowTaps.h"
#include "screens/base/Shorthands.h"
#include "screens/collection/CollectionCard.h"
#include "screens/controller/CanvasController.h"
#include "screens/menu/CanvasMenu.h"

namespace Qb::Kivo {

void CanvasZukan::ResetCanvasOrginal(bool isInitialize) {
  BindPanels({&canvasPanelTop, &canvasPanelWindow, &canvasPanelInfoWindow, &canvasPanelPhotoWindow,
              &canvasPanelNameWindow, &canvasPanelCollectionWindow});
  canvasPanelWindow.CanvasFastOn();
  // On the first set-up the grid is left unbuilt; a later reset or OnInfoCanvas builds it.
  if (!isInitialize) InitScrollPage();
  changeNewFlag = false;
}

void CanvasZukan::OnInfoCanvas(int charaID) {
  NextCanvasState(GridState::Info);
  for (CanvasPanelList* panel : {&canvasPanelTop, &canvasPanelWindow, &canvasPanelPhotoWindow, &canvasPanelNameWindow,
                                 &canvasPanelCollectionWindow}) {
    panel->CanvasFastOff();
  }
  canvasPanelInfoWindow.CanvasFastOn();
  // The grid's panel is off, but this also builds the sorted list that the search below and
  // SelectedBird use.
  InitScrollPage();
  const auto found = std::ranges::find(charaSortedList, charaID, &CharaData::ID);
  Photos().ClearNonCreatedPhotoData();  // the hidden grid's photos would be rendered before this bird's
  // A bird that is not in the list falls back to the first one.
  SetZukanInfo(found == charaSortedList.end() ? 0 : static_cast<int>(found - charaSortedList.begin()));
}

void CanvasZukan::MyUpdateProc(int state) {
  switch (StateGroup(state)) {
    case 0:
      TopProc();
      break;
    case 1:
      SubProc();
      break;
    case 2:
      SubPhotoProc();
      break;
    case 3:
      // Groups 3 and 9 return early, so no photo is rendered behind the card or the nickname
      // window.
      return SubCollectionInfoProc();
    case 9:
      return InputProc();
    default:
      return;
  }
  Photos().UpdatePhoto();
}

void CanvasZukan::BeforePageTurn() { Photos().ClearNonCreatedPhotoData(); }

// --- The bird's page

void CanvasZukan::SubProc() {
  // The best shot or the nickname may have changed. The state moves on below, so the refill runs
  // once.
  if (GetCanvasState<State>() == State::InfoRefill) {
    Photos().ClearNonCreatedPhotoData();
    SetZukanInfo(selectItemIndex);
    scScrollPage.RefrechItemSelectAll();
  }
  NextCanvasState(GridState::InfoIdle);
  PollBack() ? LeaveInfo() : OnInfoButton(Poll(eButtonUniqueType::Etc_L3));
}

void CanvasZukan::LeaveInfo() {
  PlaySe(SeNames::se03_modori);
  // A page opened from the café leads back there; otherwise only the window closes, over the grid.
  if (m_backCanvas == eCanvasType::Main) {
    CanvasMenu& menu = *scCCon->GetCanvasMenu();
    menu.OpenCafeCanvas();
    menu.SwitchAtOnce(*this);
  } else {
    CloseInfo();
  }
  Photos().OptimizePhotoDataTexture([this] { scScrollPage.RefrechItemSelectAll(); });
}

void CanvasZukan::OnInfoButton(int button) {
  switch (button) {
    case kBestShot:
      canvasPanelPhotoWindow.CanvasOn();
      SetPhotoList();
      NextCanvasState(State::BestShot);
      break;
    case kCard:
      canvasPanelCollectionWindow.goCanvas->GetBelow<CollectionCard>()->SetCollectionCard(SelectedBird());
      canvasPanelCollectionWindow.CanvasOn();
      NextCanvasState(State::Card);
      break;
    case kNickname:
      CallInputPanel(SelectedBird().ID);
      break;
    default:
      // A frame without a press ends here too and plays no sound.
      return;
  }
  PlaySe(SeNames::se02_kettei);
}

void CanvasZukan::SubCollectionInfoProc() {
  NextCanvasState(State::CardIdle);
  if (!PollBack()) return;
  PlaySe(SeNames::se03_modori);
  canvasPanelCollectionWindow.CanvasOff();
  // The card window edits nothing, so the page needs no refill.
  NextCanvasState(GridState::InfoIdle);
}

// --- The best shot

void CanvasZukan::SubPhotoProc() {
  NextCanvasState(State::BestShotIdle);
  const int back = Poll(eButtonUniqueType::Back);
  // Taken even when a button overrules it, so that the tap is lost and does not act in a later
  // frame.
  const std::optional<int> photo = TakeTappedValue(*scScrollListBestShotData, BestShotListCallbackIndex);
  if (back == 0) {
    PlaySe(SeNames::se03_modori);
    canvasPanelPhotoWindow.CanvasOff();
    NextCanvasState(State::InfoRefill);
  } else if (photo && back == kNoButton && Poll(eButtonUniqueType::Etc_L3) == kNoButton) {
    ChooseBestShot(*photo);
  }
}

void CanvasZukan::SetPhotoList() {
  ScrollRectPlus& list = *scScrollListBestShotData;
  ResetRows(list, BestShotListCallbackIndex);
  list.InitNoneText();
  const auto& photos = Albums().albumDataList.at(SelectedBird().ID).photoDataList;
  if (photos.empty()) return list.SetNoneText(SystemText(TextId::kNoPhoto));
  for (int i = 0; i < std::ssize(photos); ++i) {
    Node& row = list.CreateContentsObject();
    RevealPhoto(row.At<Image>("ImagePhoto/ImageMask/Image"), photos[i]);
    // Row and value are the same number, so a tapped row gives the photo's index in the album.
    list.AddContentsList(i, row, {i, i});
  }
  // Needs the finished rows, as it walks through the list and not the album.
  RefreshBestShotMarks();
}

void CanvasZukan::RefreshBestShotMarks() {
  const int best = Albums().GetPhotoBestIndex(SelectedBird().ID);
  for (int i = 0; i < scScrollListBestShotData->GetContentsCount(); ++i) {
    scScrollListBestShotData->GetContentsList(i)->At("ImageBest").SetActive(i == best);
  }
}

void CanvasZukan::SetPhotoBest(int photoAlbumIndex, int photoIndex) {
  Albums().SetPhotoBestIndex(photoAlbumIndex, photoIndex);
}

void CanvasZukan::SavePhotoAlbumFile() { Albums().SavePhotoAlbumFileSaveDelayEnable(); }

void CanvasZukan::ChooseBestShot(int photoIndex) {
  // Stored first, because RefreshBestShotMarks reads the choice back from the album. The window
  // stays open for another choice.
  SetPhotoBest(SelectedBird().ID, photoIndex);
  SavePhotoAlbumFile();
  scScrollPage.RefrechItemSelectAll();
  SetZukanInfo(selectItemIndex);
  RefreshBestShotMarks();
}

// --- The nickname

void CanvasZukan::CallInputPanel(int charaIndex) {
  canvasPanelNameWindow.CanvasOn();
  canvasPanelNameWindow.goCanvas->At<Label>("InputWindow/TextInfo").SetText(SystemText(TextId::kEnterName));
  NextCanvasState(State::Name);
  // The name is saved in a later frame, so the bird is remembered until then.
  inputNameCharaIndex = charaIndex;
  SetInputPanelText(charaIndex);
}

void CanvasZukan::SetInputPanelText(int guestIndex) {
  inputFieldNameField->SetPlaceholder(DataSet::GetCharaName(guestIndex));
  // The field starts with the saved nickname; the bird's own name shows only while the field is
  // empty.
  inputFieldNameField->SetText(OtherSave().GetGuestUName(guestIndex));
  inputFieldNameField->Focus();
}

void CanvasZukan::InputProc() {
  NextCanvasState(State::NameIdle);
  // Back closes the window without saving what was typed.
  if (PollBack()) {
    PlaySe(SeNames::se03_modori);
    return CloseInputPanel();
  }
  const int button = Poll(eButtonUniqueType::Etc_L5);
  if (button == kNoButton) return;
  PlaySe(SeNames::se02_kettei);
  // This button only returns to the field; any other one saves and closes.
  if (button == kFocusName) return inputFieldNameField->Focus();
  SaveInputString(inputNameCharaIndex);
  CloseInputPanel();
}

void CanvasZukan::SaveInputString(int guestIndex) {
  OtherSave().SetGuestUName(guestIndex, inputFieldNameField->Text());
  Saves().SaveShared();
}

void CanvasZukan::CloseInputPanel() {
  canvasPanelNameWindow.CanvasOff();
  // Reached with and without a saved name; the refill is harmless when nothing changed.
  NextCanvasState(State::InfoRefill);
}

}  // namespace Qb::Kivo
