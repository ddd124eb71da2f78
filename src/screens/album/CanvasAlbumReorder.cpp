// Reordering an album: a photo that is held still follows the finger and takes the
// place of each cell it enters. The album changes as it goes and is saved at the end.
#include "engine/Input.h"
#include "engine/Time.h"
#include "screens/album/CanvasAlbum.h"

namespace Qb::Kivo {

void CanvasAlbum::ForgetLongPress() {
  photoMoveLongPressLastSelect = kNone;
  photoMoveLongPressTimer = 0;
}

bool CanvasAlbum::PhotoMoveLongPressCheck(int selectIndex) {
  if (selectIndex >= 0) photoMoveLongPressLastSelect = selectIndex;
  if (!Input::Get().Pointer().held) ForgetLongPress();
  if (!IsItem(photoMoveLongPressLastSelect) || scScrollPage.IsClickCancel()) return false;
  photoMoveLongPressTimer += Time::Delta();
  return photoMoveLongPressTimer >= photoMoveLongPressTime;
}

void CanvasAlbum::PhotoMoveStart(int selectIndex) {
  photoMoveSelectPhotoIndex = selectIndex;
  photoMoveSelectPhotoIndexTemp = kNone;
  photoMoveLRMoveTimer = photoMoveLRMoveStopTimer = 0;
  scScrollPage.AutoScrollReset();
  NextCanvasState(State::Dragging);
}

void CanvasAlbum::DragProc() {
  if (Input::Get().Pointer().held) return PhotoMoveLongPressMove(Poll(eButtonUniqueType::Map_L2));
  NextCanvasState(State::Grid);
  PhotoMoveEnd();
}

void CanvasAlbum::TurnPageAtEdge() {
  const int direction = scScrollPage.AutoScrollLRMoveProc();
  photoMoveLRMoveTimer = direction == ScrollPageSupport::kNoTurn ? 0 : photoMoveLRMoveTimer + Time::Delta();
  if (photoMoveLRMoveTimer < photoMoveLRMoveTime) return;
  photoMoveLRMoveTimer = 0;
  if (!scScrollPage.IsOnePage()) scScrollPage.CallLRButtonAction(direction, 1);
}

void CanvasAlbum::PhotoMoveLongPressMove(int selectIndex) {
  TurnPageAtEdge();
  photoMoveSelectPhotoIndexTemp = selectIndex;
  const bool pausing = photoMoveLRMoveStopTimer > 0;
  photoMoveLRMoveStopTimer = std::max<float>(0, photoMoveLRMoveStopTimer - Time::Delta());
  // A cell that the finger entered during the pause said so in vain, and a finger at rest says nothing more: where
  // the pause ends, the photo goes to the cell under the finger.
  if (pausing && photoMoveLRMoveStopTimer == 0 && !IsItem(photoMoveSelectPhotoIndexTemp)) {
    photoMoveSelectPhotoIndexTemp = scScrollPage.ItemUnderFinger();
  }
  const int from = photoMoveSelectPhotoIndex;
  const int to = photoMoveSelectPhotoIndexTemp;
  if (photoMoveLRMoveStopTimer == 0 && IsItem(to) && to != from) {
    photoMoveSelectPhotoIndex = to;
    photoMoveLRMoveStopTimer = photoMoveLRMoveStopTime;
    const PhotoSelectData& moved = GetPhotoSelectDataListAlbumData(from);
    PhotoAlbumManager::MovePhoto(*moved.albumData, moved.photoIndex, GetPhotoSelectDataListAlbumData(to).photoIndex);
    scScrollPage.RefrechItemSelectAll();
    scScrollPage.MoveItemSelectAll(from, to);
  }
  scScrollPage.MoveItemSyncAll(photoMoveSelectPhotoIndex, false);
}

void CanvasAlbum::PhotoMoveEnd() {
  ForgetLongPress();
  scScrollPage.AutoScrollReset();
  scScrollPage.MoveItemSyncAll(photoMoveSelectPhotoIndex, true);
  scScrollPage.ResetSiblingIndex();
  SavePhotoAlbumFile();
  scScrollPage.AutoScrollReset();
}

}  // namespace Qb::Kivo
