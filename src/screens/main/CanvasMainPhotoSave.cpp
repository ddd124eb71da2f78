// What follows the shutter: keeping the picture in an album or the gallery, and sharing it.
#include "framework/share/PictureEncoding.h"
#include "framework/share/Sharing.h"
#include "framework/system/QbLib_System.h"
#include "game/photo/PhotoAlbumManager.h"
#include "screens/album/CanvasAlbum.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/main/CanvasMain.h"

namespace Qb::Kivo {

// One picture's way through the dialogs, whose callbacks keep it alive.
class CanvasMain::PhotoSaveFlow : public std::enable_shared_from_this<PhotoSaveFlow> {
 public:
  // Encodes the picture and writes the temporary file once, so that the later steps reuse them.
  // Members are initialised in the order of their declaration, so png must stay declared before
  // sharedFile, which is written from it. The texture is not moved, because both sprite and png
  // read it.
  PhotoSaveFlow(CanvasMain& screen, std::shared_ptr<Texture> texture, std::shared_ptr<PhotoData> photo,
                Action endAction)
      : screen(screen),
        photo(std::move(photo)),
        endAction(std::move(endAction)),
        sprite(Sprite::Of(texture, {0, 0})),
        png(PngOf(*texture)),
        sharedFile(Sharing::WriteTemporaryPicture(png)),
        timeStamp(QbLib_System::ConvertToDateAndTimeString(QbLib_System::currentTimeMillisLocalMachineToLocalTime(),
                                                           "yyyyMMdd_HHmmss", true)),
        wasResumeSkipped(screen.scCCon->GetSuspendResumeSkip()) {
    // Comes after wasResumeSkipped has taken the old value, so that End can tell whether the flag
    // was already on.
    screen.scCCon->SetSuspendResumeSkip(true);
  }

  // Needs a flow already owned by a shared_ptr, since Then calls shared_from_this; it cannot be
  // called from the constructor. With photo data the save button leads to the album, without it to
  // the gallery.
  void Ask(int albumIndex) {
    using Type = CanvasSystem::ePanelSaveSelectType;
    album = albumIndex;
    screen.Dialog().SetMessagePanelSaveSelect(album, photo ? Type::ShotAlbum : Type::Shot, sprite, Then(&Flow::End),
                                              Then(photo ? &Flow::SaveToAlbum : &Flow::SaveToGallery),
                                              Then(&Flow::ChooseAlbum));
  }

 private:
  using Flow = PhotoSaveFlow;

  Action Then(void (Flow::*step)()) {
    // The step runs on a copy of the pointer. It may open another dialog and so destroy the
    // callback that is running, and the captured pointer with it.
    return [flow = shared_from_this(), step] { (*std::shared_ptr(flow).*step)(); };
  }

  // The way back to the question, from a message or from the album screen.
  std::function<void(int)> AskAgain() {
    // The state is taken when AskAgain is called, not when the player comes back. ChooseAlbum
    // therefore has to call it before it changes the state.
    return [flow = shared_from_this(), state = screen.canvasState](int albumIndex) {
      flow->Ask(albumIndex);
      flow->screen.canvasState = state;
      flow->screen.Dialog().CanvasFastOn();
    };
  }

  void SaveToAlbum() {
    PhotoAlbumManager& albums = *PhotoAlbumManager::Instance();
    if (albums.IsNowAlbumPhotoFull(OtherSave(), album)) {
      // Binding the current album brings the player back to the question with the same album
      // selected.
      return screen.Dialog().SetMessagePanelSavePhotoFullError(std::bind_front(AskAgain(), album), {});
    }
    // Written at once rather than after a burst, since the player is told whether it was.
    if (const auto written = albums.AddPhotoAndSave(album, photo); !written) return ReportWriteFailure(written);
    screen.Dialog().SetMessagePanelSaveAlbumPhotoSavedMes(album, sprite, Then(&Flow::End), Then(&Flow::End),
                                                          Then(&Flow::Share), Then(&Flow::Post));
  }

  void SaveToGallery() {
    const std::string name = "kivora_" + timeStamp + ".png";
    // It is granted only when the file has been written.
    platform::WriteResult written;
    const auto permission =
        Sharing::SaveImageToGallery(png, Sharing::kGalleryAlbum, name, GalleryMediaSaveCallback, &written);
    if (permission != Sharing::Permission::Granted) return ReportWriteFailure(written);
    screen.Dialog().SetMessagePanelSavePhotoSavedMes(sprite, Then(&Flow::End), Then(&Flow::End), Then(&Flow::Share),
                                                     Then(&Flow::Post));
  }

  void ChooseAlbum() {
    auto* albumScreen = screen.scCCon->GetCanvas<CanvasAlbum>(eCanvasType::Album);
    screen.shotAelectAlbumIndex = album;
    // While the album screen is open, this action keeps the flow alive, and it also brings the
    // chosen index back to Ask.
    screen.shotAlbumSelectAction = AskAgain();
    CanvasController::ChangeCanvasEnableOne(&screen.Dialog(), false);
    CanvasController::ChangeCanvasEnableOne(albumScreen, true);
    albumScreen->OpenAlbumSelectPanel();
    screen.NextCanvasState(State::ShotChoosingAlbum);
  }

  void Share() {
    // A failed write of the temporary file shows up only here or in Post, when the file is needed.
    // Saving to an album or the gallery does not depend on it.
    if (!sharedFile.written) return ReportWriteFailure(sharedFile.written);
    Sharing::OpenShareSheet("", sharedFile.path);
  }

  void Post() {
    if (!sharedFile.written) return ReportWriteFailure(sharedFile.written);
    Sharing::PostToSocial("", "", sharedFile.path,
                          screen.Guard([flow = shared_from_this()](Sharing::PostResult result) {
                            // The result can come after the player has closed the dialogs, and a
                            // message then would reopen a finished flow.
                            if (result == Sharing::PostResult::Success || flow->ended) return;
                            flow->screen.Dialog().SetMessageTextTwitterNone(flow->Then(&Flow::End), {});
                          }));
  }

  void ReportWriteFailure(const platform::WriteResult& failure) {
    screen.Dialog().SetMessagePanelSavePhotoSaveErrorMes(failure, Then(&Flow::End), Then(&Flow::End));
  }

  void End() {
    // Several buttons lead here, and the exchange lets endAction run only once.
    if (std::exchange(ended, true)) return;
    // Drops the reference that ChooseAlbum may have left on the screen, which would keep the flow
    // and its picture in memory.
    screen.shotAlbumSelectAction = nullptr;
    if (endAction) endAction();
    if (!wasResumeSkipped) screen.scCCon->SetSuspendResumeSkip(false);
  }

  // Not owned: the screen has to outlive the flow.
  CanvasMain& screen;
  const std::shared_ptr<PhotoData> photo;  // none for a picture of the whole café
  const Action endAction;
  const Sprite sprite;
  const Bytes png;
  const platform::SavedPicture sharedFile;
  const std::string timeStamp;
  const bool wasResumeSkipped;
  int album = 0;
  bool ended = false;
};

void CanvasMain::CallPhotoSaveMessage(std::shared_ptr<Texture> tex2D, Action endAction, std::shared_ptr<PhotoData> pd,
                                      int albumIndex) {
  std::make_shared<PhotoSaveFlow>(*this, std::move(tex2D), std::move(pd), std::move(endAction))->Ask(albumIndex);
}

}  // namespace Qb::Kivo
