/*
 * Plays the album screen with taps, holds and drags, and checks both what is shown and what the
 * album data holds. A test first writes a SavedGame, then opens the screen, since the screen shows
 * the albums as they were saved. Stored() gives access to the same shared data that SavedGame
 * fills, so direct changes to it belong between AddPhotos and Write. Dragging is built from Hold,
 * Move, Wait and Release, and the waits decide whether a photo is picked up, moved or carried to
 * another page.
 */
#include "screens/album/CanvasAlbum.h"
#include "support/KeepsakesTest.h"
#include "ui/scroll/ScrollRectPlus.h"

namespace Qb::Kivo {
namespace {

using support::SavedGame;
using Numbers = std::vector<int>;
constexpr int kFree = PhotoAlbumManager::freeAlbumIndex;

class AlbumTest : public fixture::KeepsakesTest {
 protected:
  void OpenAlbums() { Open("Album", eCanvasType::Album); }
  void OpenFreeAlbum() {
    OpenAlbums();
    TapText("Free");
  }

  // Valid only while the album screen is open, as the cast is not checked.
  CanvasAlbum& Album() const { return static_cast<CanvasAlbum&>(*screen); }
  CanvasAlbum::State AlbumState() const { return screen->GetCanvasState<CanvasAlbum::State>(); }
  // A bird's album is found under the bird's number, the free album under kFree.
  static PhotoAlbumManager::AlbumData& Stored(int album = kFree) { return Albums().albumDataList[album]; }
  float InfoHeight() const { return At("PanelInfoWindow/ImageWindow").Size().y; }

  // The photos of a SavedGame, numbered from 1 as they were added.
  static Numbers Order(int album = kFree) {
    Numbers numbers;
    for (const auto& photo : Stored(album).photoDataList) {
      // Photo n was taken n minutes before the start time: a shotTime 180,000 ms earlier is photo
      // 3.
      numbers.push_back(std::lround((support::kStartTimeMs - photo->photoSetting.shotTime) / 60'000.0));
    }
    return numbers;
  }

  // Leaves the finger down for long enough to pick up a photo. The test has to release it.
  void Hold(Vec2 at) {
    Press(at);
    Wait(0.6);
  }
};

TEST_F(AlbumTest, ListsTheFreeAlbumAndThenTheBirdsThatWereSeen) {
  {
    SavedGame save;
    save.Meet(3).Meet(1).AddPhotos(kFree, 7);
    // Bird 2 has a count but was not met, so it must be missing from the list.
    save.Cafe().kivoStateData[2].kitaCount = 1;
    save.Write();
  }
  OpenAlbums();
  ScrollRectPlus& list = *Album().scScrollListAlbumData;
  Numbers albums;
  for (int row = 0; row < list.GetContentsCount(); ++row) albums.push_back(list.GetContentsCallBackValue(row)->at(1));
  // The free album comes first, then the birds by number, although bird 3 was met before bird 1.
  EXPECT_EQ(albums, (Numbers{kFree, 1, 3}));
  EXPECT_TRUE(Sees("7/48") && Sees("0/18"));
  // Pins the exact size of the saved file, so a changed layout is noticed here.
  EXPECT_EQ(file_size(DataFile("photoAlbumFile.sav")), 22'982);
}

TEST_F(AlbumTest, APageCostsTenRainbowFeathers) {
  // Seven photos need two pages of six, and ten feathers pay for just one more page. That takes
  // the album from 8 pages to 9 and from 48 places to 54. The second attempt must fail without
  // touching the balance.
  SavedGame().SetPoints(0, 10).AddPhotos(kFree, 7).Write();
  OpenFreeAlbum();
  ASSERT_TRUE(Play(R"(until "1/2"
                      tap "Page"
                      until "8→9"
                      tap "Yes"
                      until "Page added!"
                      tap "OK"
                      tap "Page"
                      tap "Yes"
                      until "Not enough feathers.")"));
  OpenAlbums();
  EXPECT_TRUE(Sees("7/54"));
  EXPECT_EQ(OtherSave().GetPoint(PointType::kRainbow), 0);
}

TEST_F(AlbumTest, DraggingReordersWithTagsAndTheBestShotAndOutlastsQuitting) {
  {
    SavedGame save;
    save.AddPhotos(kFree, 6);
    // Photo 1 gets the tag and photo 3, at index 2, is the best shot. Both lists go by position,
    // so a move has to carry them along.
    Stored().photoTagList[0] = 4;
    Stored().photoBestShotIndex = 2;
    save.Write();
  }
  OpenFreeAlbum();
  const Vec2 first = ScreenPosition(Cell(0)), fourth = ScreenPosition(Cell(3));
  Hold(first);
  Move(fourth);
  Wait(0.5);
  Release(fourth);
  EXPECT_EQ(AlbumState(), CanvasAlbum::State::Grid) << "lifting the finger is no tap";

  EnterCafe();
  EXPECT_EQ(Order(), (Numbers{2, 3, 4, 1, 5, 6}));
  // Photo 1 went from index 0 to 3 and took tag 4 with it. Photos 2 to 4 each moved up one place,
  // which puts the best shot at index 1.
  EXPECT_EQ(Stored().photoTagList, (Numbers{-1, -1, -1, 4, -1, -1}));
  EXPECT_EQ(Stored().photoBestShotIndex, 1);
}

// A move is followed by a pause, in which the cell that the finger enters next cannot take the photo. A finger that
// stays there has its photo once the pause is over.
TEST_F(AlbumTest, AQuickDiagonalDragEndsWhereTheFingerRests) {
  SavedGame().AddPhotos(kFree, 6).Write();
  OpenFreeAlbum();
  const Vec2 first = ScreenPosition(Cell(0)), crossed = ScreenPosition(Cell(1)), fourth = ScreenPosition(Cell(3));
  Hold(first);
  Move(crossed);
  ASSERT_EQ(Order(), (Numbers{2, 1, 3, 4, 5, 6}));
  // Follows without a Wait, so the finger reaches the fourth cell while the pause after the first
  // move still runs.
  Move(fourth);
  EXPECT_EQ(Order(), (Numbers{2, 1, 3, 4, 5, 6})) << "within the pause";
  // No further movement is sent: the photo has to follow a resting finger by itself.
  Wait(0.1);
  EXPECT_EQ(Order(), (Numbers{2, 3, 4, 1, 5, 6}));
  // Resting on for longer must not move the photo again.
  Wait(1);
  Release(fourth);

  EnterCafe();
  EXPECT_EQ(Order(), (Numbers{2, 3, 4, 1, 5, 6}));
}

TEST_F(AlbumTest, APhotoHeldAtTheEdgeGoesToTheNextPage) {
  SavedGame().AddPhotos(kFree, 8).Write();
  OpenFreeAlbum();
  const Vec2 first = ScreenPosition(Cell(0)), edge(1060, first.y);
  Hold(first);
  Move(edge);
  // Long enough at the edge to turn one page, with the photo still held.
  Wait(0.7);
  ASSERT_TRUE(Sees("2/2"));
  Move(first);
  Wait(1);
  Release(first);
  // The first cell of page two is index 6, so photo 1 lands behind photos 2 to 7.
  EXPECT_EQ(Order(), (Numbers{2, 3, 4, 5, 6, 7, 1, 8}));
}

TEST_F(AlbumTest, OnlyAPhotoThatIsHeldStillIsPickedUp) {
  SavedGame().Meet(0).AddPhotos(kFree, 2).Write();
  OpenFreeAlbum();
  const Vec2 first = ScreenPosition(Cell(0)), blank(540, 500);
  const auto expectNothingAfter = [&](Vec2 from, Vec2 to) {
    Press(from);
    Move(to);
    // Longer than the wait in Hold, so it is not for lack of time that nothing is picked up.
    Wait(0.7);
    EXPECT_EQ(AlbumState(), CanvasAlbum::State::GridIdle);
    Release(to);
    // Gives a mistaken tap the time to open the photo before the state is checked again.
    Step(2);
    EXPECT_EQ(AlbumState(), CanvasAlbum::State::GridIdle);
  };
  expectNothingAfter(first, first - Vec2(0, 120));
  expectNothingAfter(blank, blank);
  TapOn(Cell(0));
  EXPECT_EQ(AlbumState(), CanvasAlbum::State::InfoIdle) << "the earlier movement must not block a tap";

  GoBack();
  GoBack();
  TapText("Skye");
  // Skye's album is empty, so the place that held a photo in the free album has nothing to pick
  // up.
  expectNothingAfter(first, first);
}

TEST_F(AlbumTest, ADragCutShortByTheBackgroundLeavesTheCellUsable) {
  SavedGame().AddPhotos(kFree, 2).Write();
  OpenFreeAlbum();
  const Vec2 first = ScreenPosition(Cell(0));
  Hold(first);
  Move({540, 500});
  Away(1);
  // The finger is lifted only after the app is back, when the drag it belonged to is already over.
  Release({540, 500});
  WaitForCafe();
  ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/ButtonMenu\ntap \"Keepsakes\"\ntap \"Album\"\ntap \"Free\"\nwait 0.3"));
  // Taps the remembered position instead of asking Cell(0), so a cell that the broken drag left
  // elsewhere is noticed.
  Tap(first);
  Step(2);
  EXPECT_EQ(AlbumState(), CanvasAlbum::State::InfoIdle);
}

TEST_F(AlbumTest, ARenamedTagFiltersItsPhotosAcrossAlbums) {
  {
    SavedGame save;
    save.Meet(0).AddPhotos(kFree, 2).AddPhotos(0, 1);
    Stored().photoDataList[1]->photoSetting.photoType = PhotoData::PhotoSetting::kPortrait;
    Stored(0).photoTagList[0] = 1;
    save.Shared().tagData[1].color = 77;
    save.Write();
  }
  OpenFreeAlbum();
  TapOn(Cell(0));
  EXPECT_EQ(InfoHeight(), 1166);
  GoBack();
  TapOn(Cell(1));
  TapText("Tag");
  TapOn(*Album().scScrollListTagData->GetContentsList(1));
  // The tagged portrait photo needs a taller panel than the untagged one before it, which had
  // 1166.
  EXPECT_EQ(InfoHeight(), 1434);
  GoBack();
  GoBack();

  TapText("Filter");
  TapText("Edit tags");
  TapOn(*Album().scScrollListTagData->GetContentsList(1));
  TapOn("PanelTagEdit/ImageWindow/InputField");
  Retype("<size=9>Sunny days");
  TapOn("PanelTagEdit/ImageWindow/ButtonSet/Button (7)");
  TapText("OK");

  OpenAlbums();
  TapText("Filter");
  // The name is cut to 12 characters: 8 for "<size=9>" and 4 for "Sunn". The markup counts as
  // plain text and is shown as typed.
  TapText("<size=9>Sunn");
  EXPECT_EQ(TextAt("PanelPhotoSelect/PanelAlbumName/TextTitle"), "<size=9>Sunn");
  // One photo was tagged on the screen in the free album, the other in the save of album 0.
  EXPECT_EQ(Album().scScrollPage.itemCount, 2);
  EXPECT_EQ(Cell(0).At<Image>("ImageTag/Image").GetColor(), Screens().TagColorList[7]);
  TapOn(Cell(1));
  EXPECT_EQ(InfoHeight(), 1434 - 208);
}

TEST_F(AlbumTest, MovesAndDeletesPhotosButNeverIntoAFullAlbum) {
  // Photo 7 is alone on the second page, and 18 photos fill the album of bird 0.
  SavedGame().Meet(0).Meet(1).AddPhotos(kFree, 7).AddPhotos(0, 18).Write();
  OpenFreeAlbum();
  TapOn("PanelPhotoSelect/PanelLR/ButtonR");
  Wait(1);
  TapOn(Cell(0));
  // The refused move must leave photo 7 selected for a second try. Once it is gone, six photos
  // remain and the page count falls to one.
  ASSERT_TRUE(Play(R"(tap "Move"
                      tap "Skye"
                      until "The album is full."
                      tap "OK"
                      tap "Mochi"
                      until "1/1"
                      wait 0.3)"));
  TapOn(Cell(2));
  TapText("Best Shot");
  GoBack();
  TapOn(Cell(1));
  ASSERT_TRUE(Play(R"(tap "Delete"
                      tap "No"
                      tap "Delete"
                      tap "Yes"
                      wait 0.1)"));
  EnterCafe();
  EXPECT_EQ(Order(), (Numbers{1, 3, 4, 5, 6}));
  EXPECT_EQ(Order(1), (Numbers{7}));
  // Photo 3 was chosen at index 2. Deleting photo 2 in front of it moves the best shot to index 1.
  EXPECT_EQ(Stored().photoBestShotIndex, 1);
}

TEST_F(AlbumTest, ALatePhotoDoesNotLandInAnotherAlbumsCell) {
  SavedGame().Meet(0).AddPhotos(kFree, 6).AddPhotos(0, 6).Write();
  OpenAlbums();
  // Both photos are sixth in their albums and so share a cell position. A finished photo that was
  // matched by position alone would replace the wrong picture.
  const auto late = Stored().photoDataList[5], shown = Stored(0).photoDataList[5];
  player->TapText("Free");
  GoBack();
  TapText("Skye");
  ASSERT_TRUE(StepUntil([&] { return shown->isPhotoCreated(); }));
  // The test proves something only if this photo is still unfinished when the other album is on
  // show.
  ASSERT_FALSE(late->isPhotoCreated());
  Photos().AddPhoto(late);
  ASSERT_TRUE(StepUntil([&] { return late->isPhotoCreated(); }));
  EXPECT_EQ(Cell(5).At<Image>("ImageMask/Image").GetSprite().texture, shown->GetTexture2D(0));
}

TEST_F(AlbumTest, SharesThePhotoOrSaysThatItCouldNotBeWritten) {
  SavedGame().AddPhotos(kFree).Write();
  OpenFreeAlbum();
  TapOn(Cell(0));
  TapText("Share");
  const auto gallery = options.folders.gallery / "Kivora";
  ASSERT_TRUE(StepUntil([&] { return exists(gallery); }));

  remove_all(gallery);
  Album().StartScreenShotRoutine();
  ASSERT_TRUE(StepUntil([&] { return exists(gallery); }));

  remove_all(gallery);
  const auto temporary = options.folders.publicData / "kivoraTemp.png";
  // Succeeds only if the earlier sharing left its temporary file behind.
  ASSERT_TRUE(remove(temporary));
  // A folder with something in it takes the file's place, so the next picture cannot be written
  // there.
  create_directories(temporary / "in the way");
  Wait(5);
  TapText("Share");
  EXPECT_TRUE(Screens().isCanvasSystemActive());
  EXPECT_FALSE(exists(gallery));
  TapText("OK");
  EXPECT_EQ(AlbumState(), CanvasAlbum::State::InfoIdle);
}

TEST_F(AlbumTest, ANewPhotoGoesIntoTheAlbumThatIsChosenForIt) {
  SavedGame().Meet(1).Write();
  EnterCafe();
  ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/ButtonCamera\nwait 0.3"));
  TapOn(*Cafe().rectCameraFrame);
  // The second visit to the list is broken off with back, which must keep Mochi as the choice made
  // before.
  ASSERT_TRUE(Play(R"(tap "Choose an album"
                      tap "Mochi"
                      tap "Choose an album"
                      until "Into which album?"
                      wait 0.3
                      back
                      tap "Yes"
                      wait 1)"));
  EXPECT_EQ(Stored(1).GetPhotoCount(), 1);
  EXPECT_EQ(Stored().GetPhotoCount(), 0);
}

}  // namespace
}  // namespace Qb::Kivo
