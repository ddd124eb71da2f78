/*
 * Runs the album screen's state machine and its two lists of albums. MyUpdateProc picks a handler
 * by the hundreds of the state; the handlers here call Enter to settle in their idle state, then
 * read buttons and tapped rows and move on. The tapped rows are shared members, so old ones are
 * cleared on entering an idle state and on Back. One filler serves both the browsing list and the
 * choice for a new photo, which answers through the café's action.
 */
#include "screens/album/CanvasAlbum.h"

#include "screens/base/BirdOrder.h"
#include "screens/base/Photos.h"
#include "screens/base/RowTaps.h"
#include "screens/base/Shorthands.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {

void CanvasAlbum::ResetCanvasOrginal(bool isInitialize) {
  // The screen can be taken away in the middle of a drag, as when the game goes to the background.
  if (Now() == State::Dragging) PhotoMoveEnd();
  BindPanels({&canvasPanelTop, &canvasPanelWindow, &canvasPanelPhotoSelect, &canvasPanelInfoWindow,
              &canvasPanelAlbumListWindow, &canvasPanelWindowFilter, &canvasPanelWindowTag, &canvasPanelWindowTagEdit});
  canvasPanelWindow.CanvasFastOn();
  StopcreateRoutine();
  // With this flag only the panels are bound and pending work is stopped; the lists are filled by
  // a reset without it.
  if (isInitialize) return;
  AlbumDataInit(*scScrollListAlbumData);
  InitScrollPage();
  InitTagEditPanel();
  RefreshFadeScreen(true);
}

void CanvasAlbum::MyUpdateProc(int state) {
  // The order must follow the hundreds of State: Dragging, 150, is in group 1 and goes to SubProc;
  // ChoiceIdle, 701, goes to the last entry. A group outside the table is ignored.
  static constexpr std::array kHandlers{&CanvasAlbum::TopProc,        &CanvasAlbum::SubProc,
                                        &CanvasAlbum::SubInfoProc,    &CanvasAlbum::SubAlbumSelectProc,
                                        &CanvasAlbum::SubFilterProc,  &CanvasAlbum::SubTagProc,
                                        &CanvasAlbum::SubTagEditProc, &CanvasAlbum::SubMainAlbumSelectProc};
  if (const int group = StateGroup(state); group >= 0 && group < std::ssize(kHandlers)) (this->*kHandlers[group])();
}

void CanvasAlbum::Enter(State idle) {
  // Once the state is idle the call ends here, so a row tapped since then is not wiped.
  if (Now() == idle) return;
  NextCanvasState(idle);
  // A list that is fading out still takes taps, and those are not meant for the window that opens now.
  AlbumListCallbackIndex = FilterListCallbackIndex = TagListCallbackIndex = kNoRow;
}

bool CanvasAlbum::TakeBack() {
  const int back = Poll(eButtonUniqueType::Back);
  if (back != kNoButton) AlbumListCallbackIndex = FilterListCallbackIndex = TagListCallbackIndex = kNoRow;
  if (back == 0) PlaySe(SeNames::se03_modori);
  return back == 0;
}

void CanvasAlbum::RefreshFadeScreen(bool activeFlag) { GetNode().At("PanelFadeScreenBG").SetActive(activeFlag); }

// --- The list of albums

void CanvasAlbum::TopProc() {
  Enter(State::AlbumsIdle);
  const std::optional<int> album = TakeTappedValue(*scScrollListAlbumData, AlbumListCallbackIndex);
  if (const int back = Poll(eButtonUniqueType::Back); back != kNoButton) {
    if (back == 0) ReturnToOpener();
  } else if (Poll(eButtonUniqueType::Option) != kNoButton) {
    PlaySe(SeNames::se02_kettei);
    canvasPanelWindow.CanvasOff();
    canvasPanelWindowFilter.CanvasOn();
    FilterDataInit();
    NextCanvasState(State::Filter);
  } else if (album) {
    Photos().ClearNonCreatedPhotoData();
    canvasPanelWindow.CanvasOff();
    OpenGrid(Source::Album, *album);
  }
}

void CanvasAlbum::ReturnToAlbums() {
  canvasPanelWindow.CanvasOn();
  NextCanvasState(State::AlbumsReturn);
  // Filled anew, since moving or deleting photos changes how full the albums are.
  AlbumDataInit(*scScrollListAlbumData);
}

void CanvasAlbum::CreateCharaSortedList() {
  charaSortedList = BirdsByPriority();
  // at() throws for a bird without an entry, so the save must hold one for each bird that
  // BirdsByPriority returns.
  std::erase_if(charaSortedList, [](const auto* bird) { return CafeSave().kivoStateData.at(bird->ID).kitaCount <= 0; });
}

void CanvasAlbum::AlbumDataInit(ScrollRectPlus& list) {
  CreateCharaSortedList();
  ResetRows(list, AlbumListCallbackIndex);
  const auto addRow = [&list](int album) {
    // Taken before the row is made, so the first row is number 0. A row's values are its number
    // and then its album, which is why RefreshAlbumPage reads position 1.
    const int number = list.GetContentsCount();
    Node& row = list.CreateContentsObject();
    row.At<Label>("TextTitle").SetText(PhotoAlbumManager::GetAlbumName(album));
    RevealPicture(row.At<Image>("ImageKivo"), TextureAssetName(NumberedName("album_", album)), Fit::KeepSize);
    list.AddContentsList(number, row, {number, album});
  };
  addRow(PhotoAlbumManager::freeAlbumIndex);
  for (const CharaData* bird : charaSortedList) {
    if (KivoDataManager::GetCharaDispState(CafeSave(), bird->ID) >= KivoDataManager::Seen) addRow(bird->ID);
  }
  RefreshAlbumPage(list);
}

void CanvasAlbum::RefreshAlbumPage(ScrollRectPlus& list) {
  for (int i = 0; i < list.GetContentsCount(); ++i) {
    const int album = list.GetContentsCallBackValue(i)->at(1);
    list.GetContentsList(i)->At<Label>("TextPage").SetText(Albums().GetAlbumPhotoNumString(OtherSave(), album));
  }
}

// --- The choice for a photo that has just been taken

void CanvasAlbum::OpenAlbumSelectPanel() {
  CanvasOnNoInit();
  canvasPanelTop.CanvasFastOff();
  canvasPanelWindow.CanvasFastOff();
  canvasPanelAlbumListWindow.CanvasFastOn();
  RefreshFadeScreen(false);
  AlbumDataInit(*scScrollListAlbumSelectData);
  NextCanvasState(State::Choice);
}

void CanvasAlbum::SubMainAlbumSelectProc() {
  Enter(State::ChoiceIdle);
  // Back comes first because TakeBack clears the tapped row. A tap in the same frame then yields
  // no album, and the answer falls back to the café's present shotAelectAlbumIndex.
  const bool back = TakeBack();
  const std::optional<int> album = TakeTappedValue(*scScrollListAlbumSelectData, AlbumListCallbackIndex);
  if (!back && !album) return;
  canvasGroup->SetAlpha(0);
  CanvasOff();
  // A copy, since the action may replace itself.
  if (const auto answer = MainScreen().shotAlbumSelectAction) answer(album.value_or(MainScreen().shotAelectAlbumIndex));
}

}  // namespace Qb::Kivo
