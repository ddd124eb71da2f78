// The window about one photo and its buttons: delete, move, share and best shot.
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "framework/share/Sharing.h"
#include "screens/album/CanvasAlbum.h"
#include "screens/base/Photos.h"
#include "screens/base/RowTaps.h"
#include "screens/base/Shorthands.h"
#include "screens/dialog/CanvasSystem.h"

namespace Qb::Kivo {
namespace {

// The window is as high as its frame, its buttons and its margins together.
constexpr int kFrameLongSide = 645;
// The other side of the frame: portrait is 445 wide and 645 high, landscape the reverse.
constexpr int kFrameShortSide = 445;
constexpr int kAboveFrame = 145;
constexpr int kMargins = 265;
constexpr int kMarginsWithTag = 333;
constexpr int kFourButtons = 248;
constexpr int kFiveButtons = 456;

void SetHeight(Node& node, int height) { node.SetSize({node.Size().x, height}); }

// The result tells whether the temporary picture was written, not what became of the share sheet,
// which opens only after a successful write.
platform::WriteResult SharePicture(const Pixels& picture) {
  const platform::SavedPicture file = Sharing::WriteTemporaryPicture(EncodePng(picture));
  if (file.written) Sharing::OpenShareSheet("", file.path);
  return file.written;
}

}  // namespace

void CanvasAlbum::OpenInfo(int itemIndex) {
  PlaySe(SeNames::se02_kettei);
  SetPhotoInfo(itemIndex);
  canvasPanelInfoWindow.CanvasOn();
  scScrollPage.AutoScrollReset();
  NextCanvasState(State::Info);
}

// photoIndex counts within the current selection list, not within an album. It is kept for the
// button handlers and for the delete and share routines. Calling this again with the same index
// lays the window out anew after a tag or the best shot has changed.
void CanvasAlbum::SetPhotoInfo(int photoIndex) {
  photoInfoSelectPhotoIndex = photoIndex;
  const PhotoData& photo = *GetPhotoSelectDataListPhotoData(photoIndex);
  Node& window = canvasPanelInfoWindow.goCanvas->At("ImageWindow");
  Node& frame = window.At("ImagePhotoFrame");
  Node& buttons = window.At("ButtonSet");
  SetPhotoImage(frame, photoIndex);
  frame.At<Label>("DateText").SetText(photo.GetDateString());

  const bool inAlbum = photoAlbumType == Source::Album;
  buttons.At("Button (4)").SetActive(inAlbum);
  buttons.At<Image>("Button (3)").SetSprite(Dialog().spriteListShareImage.at(0), Fit::NativeSize);

  const bool portrait = photo.photoSetting.photoType == PhotoData::PhotoSetting::kPortrait;
  const int frameHeight = portrait ? kFrameLongSide : kFrameShortSide;
  const int buttonsHeight = inAlbum ? kFiveButtons : kFourButtons;
  const int margins = GetPhotoSelectDataListPhotoTag(photoIndex) >= 0 ? kMarginsWithTag : kMargins;
  // An untagged portrait photo in an album gives 265 + 645 + 456 = 1366, an untagged landscape one
  // outside an album 265 + 445 + 248 = 958. Tag 0 counts as a tag too, and a tag adds 68.
  SetHeight(window, margins + frameHeight + buttonsHeight);
  SetHeight(buttons, buttonsHeight);
  frame.SetSize({portrait ? kFrameShortSide : kFrameLongSide, frameHeight});
  // Half the frame's height is part of the offset so that the space above stays 145 for either
  // shape: y is -145 - 322 = -467 for portrait and -145 - 222 = -367 for landscape, as integer
  // division drops the half.
  frame.SetAnchoredPosition({frame.AnchoredPosition().x, -kAboveFrame - frameHeight / 2});
}

// From InfoBusy on, Back and the buttons are not read, so no second delete or share can start from
// here. The photos are updated in either case, also while a routine waits for its picture.
void CanvasAlbum::SubInfoProc() {
  if (Now() < State::InfoBusy) {
    Enter(State::InfoIdle);
    TakeBack() ? ReturnToGrid() : OnInfoButton(Poll(eButtonUniqueType::Etc_L3));
  }
  Photos().UpdatePhoto();
}

void CanvasAlbum::ReturnToGrid() {
  canvasPanelInfoWindow.CanvasOff();
  NextCanvasState(State::GridReturn);
  ReloadScrollPage();
}

void CanvasAlbum::OnInfoButton(int button) {
  if (button == kNoButton) return;
  PlaySe(SeNames::se02_kettei);
  switch (button) {
    case kDelete:
      // Busy is set before the routine starts, because the routine itself leads to InfoReturn when
      // it is done; in the other order Busy could overwrite that and leave the buttons dead.
      NextCanvasState(State::InfoBusy);
      return StartPhotoDelete(photoInfoSelectPhotoIndex);
    case kMove:
      AlbumDataInit(*scScrollListAlbumSelectData);
      canvasPanelAlbumListWindow.CanvasOn();
      return NextCanvasState(State::Move);
    case kTag:
      return OpenTags(TagPanel::PutOnPhoto);
    case kShare:
      NextCanvasState(State::InfoBusy);
      return StartPhotoShare(photoInfoSelectPhotoIndex);
    case kBestShot:
      SetPhotoBest();
      SetPhotoInfo(photoInfoSelectPhotoIndex);
      return SavePhotoAlbumFile();
  }
}

void CanvasAlbum::SetPhotoBest() { Albums().SetPhotoBestIndex(photoAlbumIndex, photoInfoSelectPhotoIndex); }

void CanvasAlbum::SavePhotoAlbumFile() { Albums().SavePhotoAlbumFileSaveDelayEnable(); }

// --- Moving

void CanvasAlbum::SubAlbumSelectProc() {
  Enter(State::MoveIdle);
  if (TakeBack()) {
    canvasPanelAlbumListWindow.CanvasOff();
    return NextCanvasState(State::InfoReturn);
  }
  const std::optional<int> destination = TakeTappedValue(*scScrollListAlbumSelectData, AlbumListCallbackIndex);
  if (!destination) return;
  // This is checked before anything moves. The list stays open, so another album can be picked.
  if (Albums().IsNowAlbumPhotoFull(OtherSave(), *destination)) return Dialog().SetMessagePanelSavePhotoFullError();
  MovePhotoSelectDataListPhoto(photoInfoSelectPhotoIndex, *destination);
  SavePhotoAlbumFile();
  canvasPanelAlbumListWindow.CanvasOff();
  ReturnToGrid();
}

void CanvasAlbum::MovePhotoSelectDataListPhoto(int itemIndex, int distAlbumIndex) {
  // The item names its own album and its index there, since a list index says nothing about either
  // when the photos come from several albums.
  const PhotoSelectData& item = GetPhotoSelectDataListAlbumData(itemIndex);
  Albums().MoveAlbum(*item.albumData, item.photoIndex, distAlbumIndex);
}

// --- Deleting

void CanvasAlbum::DeletePhotoSelectDataListPhoto(int itemIndex) {
  const PhotoSelectData& item = GetPhotoSelectDataListAlbumData(itemIndex);
  PhotoAlbumManager::DeletePhotoByIndex(*item.albumData, item.photoIndex);
}

Routine CanvasAlbum::PhotoDelete(int photoIndex) {
  const auto keep = [this] { NextCanvasState(State::InfoReturn); };
  // The answer comes after this routine has ended, so the index is captured by value. Until then
  // the state stays InfoBusy.
  const auto remove = [this, photoIndex] {
    DeletePhotoSelectDataListPhoto(photoIndex);
    SavePhotoAlbumFile();
    ReturnToGrid();
  };
  Sprite picture;
  co_await AwaitPhoto(GetPhotoSelectDataListPhotoData(photoIndex), picture);
  if (!picture) co_return keep();
  Dialog().SetMessagePanelSaveSelect(0, CanvasSystem::ePanelSaveSelectType::Delete, picture, keep, remove);
}

// --- Sharing

Routine CanvasAlbum::PhotoShare(int photoIndex) {
  Sprite picture;
  co_await AwaitPhoto(GetPhotoSelectDataListPhotoData(photoIndex), picture);
  // Without a picture there are no pixels to read, and a default result takes the place of the
  // write.
  const auto shared = picture ? SharePicture(picture.texture->ReadPixels()) : platform::WriteResult();
  if (!shared) Dialog().SetMessagePanelSavePhotoSaveErrorMes(shared);
  NextCanvasState(State::InfoReturn);
}

void CanvasAlbum::StartScreenShotRoutine() {
  StopScreenShotRoutine();
  screenShotRoutine = StartRoutine(ShareRoutine());
}

Routine CanvasAlbum::ShareRoutine() {
  co_await EndOfFrame();
  const Pixels screen = Engine::Get().GetRenderer().Screenshot(World::Current());
  // The first wait lets the frame finish before it is captured; this one moves the encoding and
  // writing to a later frame.
  co_await EndOfFrame();
  if (const auto shared = SharePicture(screen); !shared) Dialog().SetMessagePanelSavePhotoSaveErrorMes(shared);
}

}  // namespace Qb::Kivo
