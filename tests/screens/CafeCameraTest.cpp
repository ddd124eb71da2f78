// Taking photos of the café and keeping them.
#include <fmt/format.h>

#include "game/photo/PhotoData.h"
#include "support/CafeTest.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

using support::SavedGame;
namespace fs = std::filesystem;

constexpr Vec2 kMiddle{540, 960};
constexpr int kSeat = kFirstSeat, kBird = 1;

// An ASSERT that fails in one of these helpers ends the helper and not the test, so a later
// failure may stem from it.
class CafeCameraTest : public support::CafeTest {
 protected:
  void OpenCamera() {
    EnterCafe();
    ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/ButtonCamera\nwait 0.3"));
  }
  static Vec2 FrameCentre() { return ScreenPosition(*Cafe().rectCameraFrame); }
  void MoveFrameTo(Vec2 to) {
    Drag(FrameCentre(), to);
    Wait(0.3);
  }
  void Shoot() {
    // With the whole café chosen the frame is hidden, but a tap at its centre still fires the
    // shutter, so both kinds of photo share this helper.
    Tap(FrameCentre());
    ASSERT_TRUE(Play("until \"Do you want to save\""));
  }
  void ShootWholeCafe() {
    ASSERT_TRUE(Play("tap \"Whole café\"\nwait 0.3"));
    Shoot();
  }
  static auto& Album(int index) { return PhotoAlbumManager::Instance()->albumDataList[index].photoDataList; }
  fs::path TemporaryPicture() const { return options.folders.publicData / "kivoraTemp.png"; }
  fs::path Gallery() const { return options.folders.gallery / "Kivora"; }
  // A picture that cannot be decoded becomes an empty one, so a comparison of sizes fails instead
  // of the test crashing.
  static Pixels Load(const fs::path& png) { return DecodePng(platform::ReadFile(png).bytes).value_or(Pixels()); }
};

TEST_F(CafeCameraTest, AFramedBirdGoesIntoItsOwnAlbum) {
  SavedGame().Seat(kSeat, 0, kBird).Write();
  OpenCamera();
  // No bird is in the frame up here, so the photo is offered to the free album.
  MoveFrameTo({540, 1600});
  Shoot();
  EXPECT_TRUE(Sees("Free"));
  ASSERT_TRUE(Play("tap \"No\"\nwait 0.3"));

  MoveFrameTo(SlotOnScreen(kSeat) + Vec2(0, 60));
  const Rect frame = ScreenBounds(*Cafe().rectCameraFrame);
  // Screen positions count upwards from the bottom but picture rows count down from the top, so
  // the crop starts at the height less the frame's upper edge. An edge 700 below the top gives row
  // 700.
  const Pixels seen = Screenshot().Cropped({int(frame.x), int(Screen::kHeight - frame.Max().y), 600, 400});
  Shoot();
  EXPECT_TRUE(Sees(DataSet::GetCharaName(kBird)));
  EXPECT_EQ(Top().At("CanvasSystem/PanelSaveSelect/ImageWindow/ImagePhotoFrame").Size(), Vec2(710, 510));
  const Pixels taken = Load(TemporaryPicture());
  ASSERT_EQ(taken.colors.size(), seen.colors.size());
  int alike = 0;
  // The scene may move between the screenshot and the shutter, so the pictures need not be
  // identical. Green may differ by up to 11, and of the 600 × 400 = 240,000 pixels more than
  // 204,000 must agree.
  for (size_t i = 0; i < seen.colors.size(); ++i) alike += std::abs(seen.colors[i].g - taken.colors[i].g) < 12;
  EXPECT_GT(alike, 0.85 * seen.colors.size());

  Away(60);  // as when another program takes the picture
  ASSERT_TRUE(Play("tap \"Yes\"\nuntil \"Saved the photo in the\"\nwait 0.3\nback\nwait 0.3"));
  EXPECT_EQ(CafeState(), State::ShotFraming);
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());
  EnterCafe();
  // Counted after entering the café anew, so the photo has to outlast the visit in which it was
  // taken.
  EXPECT_EQ(Album(kBird).size(), 1u);
  EXPECT_EQ(fs::file_size(DataFile("photoAlbumFile.sav")), 4826u);
}

TEST_F(CafeCameraTest, AFullAlbumAsksAgainAndAnotherCanBeChosen) {
  // Eighteen photos fill an album, so the first "Yes" is refused.
  SavedGame().Seat(kSeat, 0, kBird).AddPhotos(kBird, 18).Write();
  OpenCamera();
  MoveFrameTo(SlotOnScreen(kSeat));
  Shoot();
  // The first "back" closes the message and returns to the question. The second leaves the list of
  // albums without a choice, which must keep the bird's album selected.
  ASSERT_TRUE(Play(R"(tap "Yes"
                      until "The album is full."
                      wait 0.3
                      back
                      tap "Choose an album"
                      wait 0.5
                      back
                      wait 0.3)"));
  EXPECT_TRUE(Sees(DataSet::GetCharaName(kBird)));
  ASSERT_TRUE(Play(R"(tap "Choose an album"
                      tap "Free"
                      tap "Yes"
                      until "Saved the photo in the"
                      wait 0.3
                      back
                      wait 0.3)"));
  EXPECT_EQ(Album(kBird).size(), 18u);
  EXPECT_EQ(Album(CanvasMain::photoFreeAlbumIndex).size(), 1u);
  EXPECT_EQ(CafeState(), State::ShotFraming);
}

TEST_F(CafeCameraTest, DraggingNeverFiresTheShutter) {
  SavedGame().Write();
  OpenCamera();
  Drag(kMiddle, kMiddle + Vec2(60, -60));
  Wait(0.3);
  // A tap would have moved the state on to ShotSaving.
  EXPECT_EQ(CafeState(), State::ShotFraming);

  // Before long the hidden frame is stuck at the edge of the place.
  ASSERT_TRUE(Play("tap \"Whole café\""));
  // Each drag moves the finger 900 to the right, even once the frame can go no further. Telling a
  // drag from a tap by the frame's movement would make the later ones fire the shutter.
  for (int i = 0; i < 4; ++i) {
    Drag({100, 960}, {1000, 960});
    Wait(0.3);
  }
  EXPECT_EQ(CafeState(), State::ShotFraming);
}

TEST_F(CafeCameraTest, TheWholeCafeGoesIntoTheGallery) {
  SavedGame().SeatBand().Write();
  OpenCamera();
  ShootWholeCafe();
  ASSERT_TRUE(Play("tap \"Yes\"\nuntil \"Saved the photo!\""));
  const fs::path saved = *fs::directory_iterator(Gallery());
  EXPECT_TRUE(saved.filename().string().starts_with("kivora_20260301_0900")) << saved;
  // The fixed width also keeps two unreadable files, which both load as empty pictures, from
  // passing as equal below.
  EXPECT_EQ(Load(saved).width, 1024);
  EXPECT_EQ(Load(saved), Load(TemporaryPicture()));
}

TEST_F(CafeCameraTest, FailedWritesAreReportedAndNoOlderPictureIsShared) {
  SavedGame().Write();
  OpenCamera();
  // A full disk is named as such; anything else may be a refused access.
  for (const auto& [error, told] : {std::pair{EIO, "Please allow access"}, {ENOSPC, "The disk is full."}}) {
    SCOPED_TRACE(told);
    {
      // This fault ends with the block, so that the next one, which names the temporary picture,
      // acts alone.
      const platform::FileFault fault(platform::FileOperation::Write, {}, error);
      ShootWholeCafe();
      ASSERT_TRUE(Play(fmt::format("tap \"Yes\"\nuntil \"{}\"\nwait 0.3\nback\nwait 0.3", told)));
    }
    const platform::FileFault fault(platform::FileOperation::Write, "kivoraTemp.png", error);
    Shoot();
    // Sharing needs the temporary picture, which could not be written for this shot. An older file
    // under that name must not go out in its place, so "Share" has to report the error.
    ASSERT_TRUE(Play(fmt::format("tap \"Yes\"\ntap \"Share\"\nuntil \"{}\"\nwait 0.3\nback\nwait 0.3", told)));
    EXPECT_EQ(CafeState(), State::ShotFraming);
  }
}

TEST_F(CafeCameraTest, APhotoThatCannotBeWrittenIsSaidToBeNotSavedAndIsNotListed) {
  SavedGame().Seat(kSeat, 0, kBird).Write();
  OpenCamera();
  MoveFrameTo(SlotOnScreen(kSeat));
  for (const auto& [error, told] : {std::pair{ENOSPC, "The disk is full."}, {EIO, "Please allow access"}}) {
    SCOPED_TRACE(told);
    // Declared inside the loop, so the fault is lifted after each pass and the shot after the loop
    // can be written.
    const platform::FileFault fault(platform::FileOperation::Write, "photoAlbumFile.sav", error);
    Shoot();
    ASSERT_TRUE(Play(fmt::format("tap \"Yes\"\nuntil \"{}\"", told)));
    EXPECT_TRUE(Sees("Failed to save photo."));
    EXPECT_FALSE(Sees("Saved the photo in the"));
    // The list in memory must agree with the file, so a photo whose write failed may not stay in
    // it.
    EXPECT_TRUE(Album(kBird).empty());
    ASSERT_TRUE(Play("wait 0.3\nback\nwait 0.3"));
    EXPECT_EQ(CafeState(), State::ShotFraming);
    // Nothing else waits to be saved.
    EXPECT_EQ(Top().Find("Managers/SaveWarning"), nullptr);
  }
  Shoot();
  ASSERT_TRUE(Play("tap \"Yes\"\nuntil \"Saved the photo in the\"\nwait 0.3\nback\nwait 0.3"));
  EXPECT_EQ(Album(kBird).size(), 1u);
  // The same size as after a single successful save in the first test, so the failed attempts have
  // added nothing to the file.
  EXPECT_EQ(fs::file_size(DataFile("photoAlbumFile.sav")), 4826u);
}

TEST_F(CafeCameraTest, AFailedPostIsReportedOnlyWhileItsPictureIsOnShow) {
  options.settings.pages.post.clear();
  SavedGame().Write();
  OpenCamera();
  for (const bool closedAtOnce : {false, true}) {
    ShootWholeCafe();
    ASSERT_TRUE(Play("tap \"Yes\"\nuntil \"Saved the photo!\"\nwait 0.3"));
    Tap(ScreenPosition(Top().At("CanvasSystem/PanelSaveSelect/ImageWindow/PanelShare/ButtonShareTwitter")));
    if (closedAtOnce) {
      // Between two frames, since the answer comes in the next.
      Screens().scButtonEtcAniClose->ButtonProc();
      // Updating the canvas by hand lets it act on the close button before the next frame brings
      // the failure.
      Screens().GetCanvas(eCanvasType::System)->MyUpdate(0, false, false);
    }
    Wait(0.3);
    EXPECT_EQ(Sees("Twitter was not found."), !closedAtOnce);
    if (!closedAtOnce) {
      // Only the first pass has a message to close; in the second, "back" would act on the camera
      // screen itself.
      ASSERT_TRUE(Play("back\nwait 0.3"));
    }
    EXPECT_EQ(CafeState(), State::ShotFraming);
  }
}

TEST_F(CafeCameraTest, LeavingJustAfterTheShutterReturnsToAUsableCafe) {
  SavedGame().SeatBand().Write();
  OpenCamera();
  Tap(kMiddle);
  ASSERT_EQ(CafeState(), State::ShotSaving);
  // Leaves while the picture is still being saved. The question about it must not be left open
  // afterwards, and the camera must open again.
  Away(1);
  WaitForCafe();
  ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/ButtonCamera\nwait 1"));
  EXPECT_FALSE(Screens().isCanvasSystemActive());
  EXPECT_EQ(CafeState(), State::ShotFraming);
}

}  // namespace
}  // namespace Qb::Kivo
