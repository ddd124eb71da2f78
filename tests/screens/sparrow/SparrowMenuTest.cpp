/*
 * Opens the sparrow's menu in the café and checks its buttons, the renaming and the tip shown with
 * it. The tests mix direct taps with short scripts handed to Play. The saved game is written
 * first, then EnterCafe brings up the café in which Open can tap the sparrow. A later EnterCafe in
 * the same test restarts the game from its save.
 */
#include "screens/tutorial/CanvasAdvice.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

class SparrowMenuTest : public support::CafeTest {
 protected:
  void Open() {
    TapSlot(CafeData::kSparrowSlot);
    Wait(0.3);
  }
  static bool IsOpen() { return Screens().scCanvasMapUI->canvasEnable; }

  // Four backspaces clear a name of up to four characters, enough for "Pip" and "Wren"; the line
  // break ends the entry. A failed assertion leaves just this helper, and the calling test goes
  // on.
  void Rename(const std::string& name) {
    ASSERT_TRUE(Play("tap /CanvasMapUI/PanelWindow/ImageWindow/NamePlate/ButtonRename\nwait 0.3"));
    player->Type("\b\b\b\b" + name + "\n");
    Wait(0.3);
  }
};

TEST_F(SparrowMenuTest, TheBatonNeedsABird) {
  support::SavedGame().Write();
  EnterCafe();
  Open();
  ASSERT_TRUE(Play("tap \"Conduct\"\nuntil \"There are no birds\"\ntap \"OK\"\nwait 0.5"));
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(CafeSave().isPlaying);

  Back();
  // A bare tap instead of Open, which would also wait 0.3 seconds: this soon after closing, the
  // menu must stay shut.
  TapSlot(CafeData::kSparrowSlot);
  EXPECT_FALSE(IsOpen()) << "a tap straight after closing";
  Wait(0.4);
  Open();
  EXPECT_TRUE(IsOpen());
}

// The band can leave while the performance goes on; the baton then says what pressing it tries: to conduct.
TEST_F(SparrowMenuTest, TheBatonOffersToConductOnceTheBandHasLeft) {
  support::SavedGame save;
  // The performance is on while no bird is seated, as SeatBand is not called. The refusal must
  // leave this flag as it was.
  save.Cafe().isPlaying = true;
  save.Write();
  EnterCafe();
  Open();
  EXPECT_FALSE(Sees("Take a rest"));
  ASSERT_TRUE(Play("tap \"Conduct\"\nuntil \"There are no birds\"\ntap \"OK\"\nwait 0.5"));
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(CafeSave().isPlaying);
}

TEST_F(SparrowMenuTest, TheBatonStartsAPerformanceThatLastsUntilItIsStopped) {
  support::SavedGame().SeatBand().Write();
  EnterCafe();
  Open();
  ASSERT_TRUE(Play("tap \"Conduct\""));
  WaitForCafe();
  EXPECT_TRUE(CafeController::Instance()->GetNowCafeData()->isPlaying);

  // After the restart the baton offers "Take a rest", so the performance has come through the
  // save.
  EnterCafe();
  Open();
  ASSERT_TRUE(Play("tap \"Take a rest\""));
  WaitForCafe();
  EXPECT_FALSE(CafeController::Instance()->GetNowCafeData()->isPlaying);
}

TEST_F(SparrowMenuTest, LeadsToScreensThatShowTheirTipAndLeadBackToTheCafe) {
  support::SavedGame save;
  // Plain assignment leaves one bit set: the menu's own tip counts as read, while those of the
  // three screens are still to come.
  save.Shared().system[KivoOtherSaveData::AdviceOpenFlag] = 1 << static_cast<int>(AdviceID::SuzumeCommand);
  save.Write();
  EnterCafe();
  const struct {
    std::string button, tip;
    int messages;
  } screens[] = {{"Songs", "Rainbow Composer", 1},
                 {"Invitations", "What is an invitation?", 1},
                 {"Steel pan", "Sometimes a musician?", 2}};
  for (const auto& screen : screens) {
    Open();
    ASSERT_TRUE(Play("tap \"" + screen.button + "\"\nuntil \"" + screen.tip + "\""));
    // Each run of these steps passes one message; the steel pan's tip has two.
    for (int i = 0; i < screen.messages; ++i) ASSERT_TRUE(Play("include steps/next.play"));
    Wait(1);
    Back();
    Wait(2);
    EXPECT_FALSE(IsOpen() || Cafe().canvasUISkip || Screens().isCanvasSystemActive()) << screen.button;
  }
}

TEST_F(SparrowMenuTest, ShowsOnlyANameThatHasBeenStored) {
  support::SavedGame().Write();
  EnterCafe();
  Open();
  // A name of blanks is refused, and the old one stays.
  Rename("  ");
  EXPECT_TRUE(Sees("Pip"));
  Rename("Wren");
  EXPECT_TRUE(Sees("Wren"));
  EXPECT_EQ(SuzumeNameData::Name(), "Wren");

  // A folder with something in it takes the place of the name's file, so storing fails and the
  // last stored name has to stay on the plate.
  std::filesystem::remove(SuzumeNameData::path());
  std::filesystem::create_directories(SuzumeNameData::path() / "in the way");
  Rename("Tom");
  EXPECT_TRUE(Sees("Wren"));
  EXPECT_FALSE(Sees("Tom"));
}

TEST_F(SparrowMenuTest, TheTipShowsUntilItHasBeenReadOnce) {
  support::SavedGame save;
  save.Shared().AdviceFlagOff(static_cast<int>(AdviceID::SuzumeCommand));
  save.Write();
  // The first launch leaves the tip unread, so the second shows it again and reads it. Back closes
  // neither the tip nor the menu.
  for (const bool reads : {false, true}) {
    EnterCafe();
    Open();
    Back();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Sees("You are the sparrow!"));
    if (reads) {
      ASSERT_TRUE(Play("include steps/next.play\nwait 1"));
    }
  }
  EXPECT_TRUE(IsOpen()) << "the tap that closed the tip reached the menu";

  EnterCafe();
  Open();
  EXPECT_FALSE(Sees("You are the sparrow!"));
}

}  // namespace
}  // namespace Qb::Kivo
