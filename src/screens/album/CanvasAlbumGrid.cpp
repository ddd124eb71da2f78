// The grid of photos: what it lists, its pages, and buying another page.
#include "data/OtherDataSet.h"
#include "screens/album/CanvasAlbum.h"
#include "screens/base/GridInput.h"
#include "screens/base/Photos.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"

namespace Qb::Kivo {

void CanvasAlbum::SubProc() {
  Now() == State::Dragging ? DragProc() : GridProc();
  scScrollPage.AutoScrollMoveProc(false);
  Photos().UpdatePhoto();
}

void CanvasAlbum::GridProc() {
  Enter(State::GridIdle);
  GridInput input = GridInput::Poll(*scCCon);
  input.FollowSwipe(scScrollPage);
  // Stays kNone unless the last branch is reached, so the long-press check sees no held cell in a
  // frame that had a swipe, an opened photo or a press on the page button.
  int touched = kNone;
  if (TakeBack()) {
    return LeaveGrid();
  } else if (input.turn != ScrollPageSupport::kNoTurn) {
    // A swipe on a single page is still used up here and does not fall through to opening a photo.
    if (!scScrollPage.IsOnePage()) {
      Photos().ClearNonCreatedPhotoData();
      input.TurnPage(scScrollPage);
    }
  } else if (IsItem(input.item)) {
    OpenInfo(input.item);
  } else if (Poll(eButtonUniqueType::Option) == 0) {
    AlbumPagePlus();
  } else {
    touched = Poll(eButtonUniqueType::Map_L2);
  }
  // Only an album can be reordered, since a filter can mix photos of several albums. The
  // comparison with GridIdle keeps a drag from starting when a branch above has moved to another
  // state.
  if (photoAlbumType == Source::Album && PhotoMoveLongPressCheck(touched) && Now() == State::GridIdle) {
    PlaySe(SeNames::se02_kettei);
    PhotoMoveStart(photoMoveLongPressLastSelect);
  }
}

void CanvasAlbum::OpenGrid(Source type, int index) {
  SetScrollPage(type, index, false);
  canvasPanelPhotoSelect.CanvasOn();
  NextCanvasState(State::Grid);
}

void CanvasAlbum::LeaveGrid() {
  canvasPanelPhotoSelect.CanvasOff();
  if (photoAlbumType == Source::Filter) {
    canvasPanelWindowFilter.CanvasOn();
    NextCanvasState(State::FilterReturn);
  } else {
    ReturnToAlbums();
  }
  Photos().OptimizePhotoDataTexture([this] { scScrollPage.RefrechItemSelectAll(); });
}

void CanvasAlbum::InitScrollPage() {
  InitPagedGrid(scScrollPage, *canvasPanelPhotoSelect.goCanvas, PhotoAlbumManager::albumOnePagePhotoNum, true);
}

void CanvasAlbum::SetScrollPage(Source type, int index, bool reloadFlag) {
  photoAlbumType = type;
  photoAlbumIndex = index;
  // The held cell is dropped because its number may mean another photo once the list is rebuilt.
  // The list must be ready before SetPage, whose callback SetPhotoImage reads it.
  ForgetLongPress();
  CreatePhotoSelectDataList(type, index);
  SetAlbumPhotoName(type, index);
  scScrollPage.SetPage(static_cast<int>(photoSelectDataList.size()), std::bind_front(&CanvasAlbum::SetPhotoImage, this),
                       reloadFlag);
}

// Lists photos by album and then by their place in it. A filter goes through all albums:
// kBestShots takes at most one photo of each, a tag index takes every photo that carries it. Items
// hold a pointer to the album and a position in it, so moving or deleting a photo makes the list
// stale until it is built again.
void CanvasAlbum::CreatePhotoSelectDataList(Source type, int index) {
  photoSelectDataList.clear();
  for (int albumIndex = 0; albumIndex < PhotoAlbumManager::albumIDMax; ++albumIndex) {
    PhotoAlbumManager::AlbumData& album = Albums().albumDataList[albumIndex];
    for (int photo = 0; photo < album.GetPhotoCount(); ++photo) {
      const bool listed = type == Source::Album ? albumIndex == index
                          : index == kBestShots ? photo == album.photoBestShotIndex
                                                : PhotoAlbumManager::GetPhotoTag(album, photo) == index;
      if (listed) photoSelectDataList.push_back({&album, photo, albumIndex});
    }
  }
}

void CanvasAlbum::SetAlbumPhotoName(Source type, int index) {
  const Node& window = *canvasPanelPhotoSelect.goCanvas;
  const bool isAlbum = type == Source::Album;
  window.At<Label>("PanelAlbumName/TextTitle")
      .SetText(isAlbum               ? PhotoAlbumManager::GetAlbumName(index)
               : index == kBestShots ? kBestShotTitle
                                     : OtherSave().GetTagUName(index));
  // Shown only for an album that may still grow. BuyPage runs this again, so the button goes when
  // the limit is reached.
  window.At("ButtonPagePlus").SetActive(isAlbum && PhotoAlbumManager::CanAlbumPageAdd(OtherSave(), index));
}

const CanvasAlbum::PhotoSelectData& CanvasAlbum::GetPhotoSelectDataListAlbumData(int itemIndex) const {
  // at() throws on a number outside the list, so a cell that may be empty needs IsItem first.
  return photoSelectDataList.at(itemIndex);
}

const std::shared_ptr<PhotoData>& CanvasAlbum::GetPhotoSelectDataListPhotoData(int itemIndex) const {
  const PhotoSelectData& item = GetPhotoSelectDataListAlbumData(itemIndex);
  return item.albumData->photoDataList.at(item.photoIndex);
}

int CanvasAlbum::GetPhotoSelectDataListPhotoTag(int itemIndex) const {
  const PhotoSelectData& item = GetPhotoSelectDataListAlbumData(itemIndex);
  return PhotoAlbumManager::GetPhotoTag(*item.albumData, item.photoIndex);
}

void CanvasAlbum::SetPhotoImage(Node& cell, int itemIndex) {
  auto& image = cell.At<Image>("ImageMask/Image");
  Node& best = cell.At("ImageBest");
  Node& tagMark = cell.At("ImageTag");
  if (!IsItem(itemIndex)) {
    // This is a cell past the last photo, such as item 5 in a list of 5. Its pending request is
    // cancelled so that a late picture does not show up in the emptied cell.
    CancelRequest(image.GetNode());
    image.SetSprite({});
    for (Node* node : {&image.GetNode(), &best, &tagMark}) node->SetActive(false);
    return;
  }
  const PhotoSelectData& item = GetPhotoSelectDataListAlbumData(itemIndex);
  RevealPhoto(image, GetPhotoSelectDataListPhotoData(itemIndex));
  best.SetActive(item.albumData->photoBestShotIndex == item.photoIndex);
  const int tag = GetPhotoSelectDataListPhotoTag(itemIndex);
  tagMark.SetActive(tag >= 0);
  if (tag >= 0) ShowTag(tagMark, tag);
}

// --- Buying a page

void CanvasAlbum::AlbumPagePlus() {
  PlaySe(SeNames::se02_kettei);
  // Nothing is charged until the answer runs BuyPage, which uses photoAlbumIndex as it is at that
  // moment.
  Dialog().SetMessageSelectAlbumPagePlus(PhotoAlbumManager::GetNowAlbumPageMax(OtherSave(), photoAlbumIndex),
                                         OtherDataSet::AlbumPagePlusPrice, {}, [this] { BuyPage(); });
}

// The grid stays as it is: its pages follow the photos, not the room for them.
void CanvasAlbum::BuyPage() {
  constexpr int kPrice = OtherDataSet::AlbumPagePlusPrice;
  // The balance is checked at the answer, before anything changes; having exactly the price is
  // enough.
  if (OtherSave().GetPoint(PointType::kRainbow) < kPrice) return Dialog().SetMessageTextShopNoPoint();
  PhotoAlbumManager::AddAlbumPage(OtherSave(), photoAlbumIndex);
  SetAlbumPhotoName(photoAlbumType, photoAlbumIndex);
  OtherSave().PointAdd(PointType::kRainbow, -kPrice);
  // The new page and the payment are both in place before this one save.
  Saves().SaveShared();
  Dialog().SetMessageTextSystem(SystemText(TextId::kPageAdded));
}

}  // namespace Qb::Kivo
