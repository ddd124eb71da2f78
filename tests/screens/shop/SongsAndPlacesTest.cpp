/*
 * Plays the songs screen, reached through the sparrow, and the places screen, reached from the
 * café's menu, and checks what is heard, paid, shown and stored. The song tests write their own
 * save and then call OpenSongs. The place tests begin with the game launched and the screen open,
 * since their fixture's constructor sees to both. Calling EnterCafe again restarts the game, so
 * the checks behind it read what was saved.
 */
#include <map>

#include "ShoppingTest.h"
#include "engine/render/SpriteView.h"
#include "engine/widgets/Inspect.h"
#include "game/music/CafeMusicPlayer.h"
#include "platform/Files.h"
#include "screens/songs/CanvasMusic.h"

namespace Qb::Kivo {
namespace {

class SongsTest : public fixture::ShoppingTest {
 protected:
  void OpenSongs() {
    EnterCafe();
    TapSlot(CafeData::kSparrowSlot);
    Choose({"Songs"});
  }

  // Gives the index that is playing after the tap, not the one tapped: the same song tapped twice
  // in a row yields kNoPreview.
  int TapPreview(int song) {
    const auto& list = *Screens().GetCanvas<CanvasMusic>(eCanvasType::Music)->scScrollListMusicData;
    Tap(TapPoint(list.GetContentsList(song)->At("ButtonMenu")).value());
    Step(2);
    return Previewed();
  }
  static int Previewed() { return CafeMusicPlayer::Instance()->m_nowPlayMusicIndex; }
};

TEST_F(SongsTest, PreviewsOneSongAtATimeAndStopsOnLeaving) {
  support::SavedGame().Write();
  OpenSongs();
  EXPECT_EQ(TapPreview(1), 1);
  EXPECT_EQ(TapPreview(2), 2);
  EXPECT_EQ(TapPreview(2), CafeMusicPlayer::kNoPreview);
  // A song is started once more so that leaving the screen has something to stop.
  EXPECT_EQ(TapPreview(0), 0);
  GoBack();
  EXPECT_EQ(Previewed(), CafeMusicPlayer::kNoPreview);
  EXPECT_FALSE(IsOpen(eCanvasType::Music));
}

TEST_F(SongsTest, ASongIsPaidOnceAndStaysTheCafesSong) {
  support::SavedGame().SetPoints(0, 59).Write();
  OpenSongs();
  // Buying takes 30 of the 59, and "No" keeps the café on song 0. The 29 left do not cover the
  // next song.
  Choose({"Friend's Waltz", "Yes", "OK", "No", "Peaceful journey"});
  EXPECT_TRUE(Sees("Not enough feathers."));
  EXPECT_EQ(CafeSave().selectMusic, 0);
  // The song is owned now, so "Yes" plays it without another charge, and 29 are still there after
  // the restart.
  Choose({"OK", "Friend's Waltz", "Yes"});
  WaitForCafe();
  EXPECT_EQ(Scene().selectMusic, 1);
  OpenFromMenu("Shop");

  EnterCafe();
  EXPECT_EQ(Scene().selectMusic, 1);
  EXPECT_EQ(RainbowFeathers(), 29);
}

TEST_F(SongsTest, ACrossoverSongBringsItsGuestIntoTheMenu) {
  support::SavedGame().MakeRich().Write();
  OpenSongs();
  Choose({"Theme of Brimble", "Yes"});
  WaitForCafe();
  Choose({"/CanvasMain/PanelTop/ButtonMenu"});
  EXPECT_TRUE(Hears(SeNames::se14_brimble));
  const Node& guest = Screens().GetCanvas(eCanvasType::Menu)->GetNode().At("PanelWindow/ImageWindow/ImageGuest");
  EXPECT_TRUE(guest.IsActiveInTree());
  EXPECT_EQ(guest.AnchoredPosition(), Vec2(110, -60));
}

class PlacesTest : public fixture::ShoppingTest {
 protected:
  PlacesTest() {
    support::SavedGame().SetPoints(0, 200).Seat(3, /*goods*/ 0, /*bird*/ 0).Write();
    EnterCafe();
    // Taken before any trial. It is a bare pointer compared by identity, so the tests that use it
    // stay within one launch; the one that restarts compares bgID.
    home = Background();
    OpenFromMenu("Places");
  }

  static const Texture* Background() {
    return CafeController::Instance()->trRootBG->At<SpriteView>(CafeController::kBackgroundName).sprite.texture.get();
  }

  // Keyed by path through all subfolders, so comparing two results shows a file that was added,
  // removed or changed.
  std::map<std::filesystem::path, Bytes> DataFolder() const {
    std::map<std::filesystem::path, Bytes> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(options.folders.data)) {
      if (file.is_regular_file()) files[file.path()] = platform::ReadFile(file.path()).bytes;
    }
    return files;
  }

  const Texture* home = nullptr;
};

TEST_F(PlacesTest, ATrialChangesNothingAndCannotBeLeftBehindTheCover) {
  const KivoCafeSaveData record = CafeSave();
  const auto files = DataFolder();
  Choose({"Try it", "Yes"});
  WaitForCafe();
  EXPECT_NE(Background(), home);

  GoBack();
  // Tapped without Choose, whose 0.3 seconds of waiting would pass before the cover is watched
  // for.
  player->TapText("Yes");
  ASSERT_TRUE(StepUntil([] { return ScreenFade().isFadeOut(); }));
  // Back is pressed again and again until the cover has opened, 30 times at most, and the home
  // background must still return.
  for (int i = 0; i < 30 && !ScreenFade().isFadeIn(); ++i) Back();
  WaitForCafe();
  EXPECT_EQ(Background(), home);
  Wait(2);
  EXPECT_TRUE(CafeSave() == record);
  EXPECT_TRUE(DataFolder() == files);
  EXPECT_EQ(RainbowFeathers(), 200);
}

TEST_F(PlacesTest, ATripToTheBackgroundEndsATrialAtAnyMoment) {
  // Frames between "Yes" and the trip, close together from 17 to 21. TapText keeps the count
  // exact, where Choose would add its own wait.
  for (const int frames : {5, 17, 19, 21, 30, 90}) {
    SCOPED_TRACE(frames);
    Choose({"Try it"});
    player->TapText("Yes");
    Step(frames);
    Away(1);
    Wait(3);
    ASSERT_TRUE(ScreenFade().isFadeIn());
    EXPECT_EQ(Background(), home);
    OpenFromMenu("Places");
  }
}

TEST_F(PlacesTest, MovesToABoughtPlaceBehindALongerCover) {
  Choose({"Riverside", "Yes", "OK", "Yes"});
  EXPECT_TRUE(Hears(SeNames::se08_move));
  // With the 0.3 seconds that Choose waits, the cover is still closed about 1.7 seconds after the
  // last tap.
  Wait(1.4);
  EXPECT_TRUE(ScreenFade().isFadeOut());
  WaitForCafe();
  EXPECT_EQ(Scene().bgID, 1);

  EnterCafe();
  EXPECT_EQ(Scene().bgID, 1);
  EXPECT_EQ(RainbowFeathers(), 0);
}

}  // namespace
}  // namespace Qb::Kivo
