/*
 * Plays the café's menu, its dialogs and the windows behind them, and checks what shows, what is
 * paid and which links open. Each test writes its save, and sets its options where it has some,
 * before EnterCafe, so that the café starts from them. Input then goes through Play as short
 * scripts, and a script that fails ends the test at its ASSERT_TRUE. Results are read from the
 * Screens flags, from the nodes below Top, from the device or from the reloaded save.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/widgets/Image.h"
#include "framework/loading/NativeActivityIndicatorManager.h"
#include "screens/dialog/CanvasSystem.h"
#include "screens/menu/CanvasMenu.h"
#include "support/CafeTest.h"
#include "support/Loopback.h"
#include "support/SavedGame.h"

namespace Qb::Kivo {
namespace {

// The wait belongs to the script, so a test can read or tap the menu as soon as Play returns.
constexpr char kOpenMenu[] = "tap /CanvasMain/PanelTop/ButtonMenu\nwait 0.3";

class MenuAndDialogTest : public support::CafeTest {
 protected:
  static CanvasSystem& Dialog() { return *Screens().GetCanvasSystem(); }
  static bool IsOn(eCanvasType type) { return Screens().GetCanvasEnableFlag(type); }
};

TEST_F(MenuAndDialogTest, BackRetracesTheWayInAndEndsAtTheQuitQuestion) {
  support::SavedGame().Write();
  EnterCafe();
  ASSERT_TRUE(Play(kOpenMenu));
  ASSERT_TRUE(Play("tap \"Keepsakes\"\ntap \"Bird book\"\nwait 0.3"));
  EXPECT_TRUE(IsOn(eCanvasType::Zukan));
  ASSERT_TRUE(Play("back\nwait 0.3"));
  // One back closes the book alone and leaves the menu at its sub window, the one that Keepsakes
  // opened. The next back has to close that window before "What's new" can be tapped.
  EXPECT_EQ(Screens().GetCanvasMenu()->GetCanvasState<CanvasMenu::State>(), CanvasMenu::State::SubIdle);
  ASSERT_TRUE(Play("back\nwait 0.3\ntap \"What's new\"\nuntil \"Ver 1.7.1\"\nwait 0.3\nback\ntap \"OK\"\nwait 0.3"));
  EXPECT_TRUE(IsOn(eCanvasType::Menu));
  ASSERT_TRUE(Play("back\nwait 0.3"));
  EXPECT_FALSE(IsOn(eCanvasType::Menu));

  // "No" has to leave the game running and the question ready to be asked again, or the second
  // back would bring up no "Yes" to tap.
  ASSERT_TRUE(Play("back\ntap \"No\"\nwait 0.3\nback\ntap \"Yes\""));
  Step(2);
  EXPECT_TRUE(runner->HasQuit());
}

TEST_F(MenuAndDialogTest, StackedWindowsDimTheCafeOnlyOnce) {
  support::SavedGame().Write();
  EnterCafe();
  const auto shade = [&](const char* panel) {
    return Top().At("CanvasMenu").At(panel).At<Image>("PanelFadeScreen").GetColor().a;
  };
  ASSERT_TRUE(Play(kOpenMenu));
  const float alone = shade("PanelWindow");
  ASSERT_TRUE(Play("tap \"Keepsakes\"\nwait 0.3"));
  // Two layers with alphas a and b let (1 - a) * (1 - b) of the café through. If one window alone
  // dims by 0.5, two layers of 0.5 would let only 0.25 through, so the pair must share the shade,
  // as 0.5 and 0 do.
  EXPECT_FLOAT_EQ((1 - shade("PanelWindow")) * (1 - shade("PanelWindowSub")), 1 - alone);
  ASSERT_TRUE(Play("back\nwait 0.3"));
  EXPECT_FLOAT_EQ(shade("PanelWindow"), alone);
}

TEST_F(MenuAndDialogTest, TheGiftLogFitsTheRowsItOpensWithAndThenKeepsStill) {
  support::SavedGame().AddGift(0, 0, 10).AddGift(1, 0, 11).AddGift(2, 0, 12).Write();
  EnterCafe();
  constexpr char kOpenLog[] = "tap /CanvasMain/PanelTop/PanelButtons/ButtonHane\nwait 0.3";
  // This reference is taken before the log first opens and is read through both openings, so the
  // window's node has to outlive a close.
  const Node& window = Top().At("CanvasOreiLog/PanelWindow/ImageWindow");
  ASSERT_TRUE(Play(kOpenLog));
  const float withThree = window.Size().y;
  // Taking the first bird's gift leaves two of the three rows. The height must hold while the log
  // is open and shrink only when it opens again.
  ASSERT_TRUE(Play("tap \"Skye\"\nwait 0.3"));
  EXPECT_EQ(window.Size().y, withThree);
  ASSERT_TRUE(Play("back\nwait 0.3"));
  ASSERT_TRUE(Play(kOpenLog));
  EXPECT_LT(window.Size().y, withThree);
}

TEST_F(MenuAndDialogTest, TheSongsGuestAsksAboutItsAppFromTheFourthTap) {
  options.settings.pages.brimble = "https://store.example/brimble";
  support::SavedGame save;
  save.MakeRich().Cafe().selectMusic = 5;
  save.Write();
  EnterCafe();
  ASSERT_TRUE(Play(kOpenMenu));
  EXPECT_TRUE(AudioManager::Instance()->IsPlayingSe("se14_brimble"));
  EXPECT_EQ(Top().At("CanvasMenu/PanelWindow/ImageWindow/ImageGuest").AnchoredPosition(), Vec2(110, -60));
  for (int tap = 1; tap <= 4; ++tap) {
    ASSERT_TRUE(Play("tap /CanvasMenu/PanelWindow/ImageWindow/ImageGuest\nwait 0.2"));
    // The comparison works both ways: the question must be absent after taps one to three and
    // present after the fourth.
    EXPECT_EQ(Sees("Brimble"), tap == 4);
  }
  ASSERT_TRUE(Play("tap \"Yes\"\nwait 0.1"));
  EXPECT_THAT(device->OpenedUrls(), testing::ElementsAre("https://store.example/brimble"));
}

TEST_F(MenuAndDialogTest, PromotionButtonsCloseRanksAndOpenTheirOwnLinks) {
  support::Nginx server;
  for (const char* name : {"a.png", "b.png"})
    ASSERT_TRUE(platform::WriteFile(server.Root() / name, EncodePng(Pixels(4, 4))));
  options.settings.pages.promotionIcons = options.settings.pages.siblingIcons = server.Url("/");
  options.settings.config.source = folder / "config.json";
  // Three entries stand in step with three links. "-x" gets no button, so "zq:b" moves up to
  // button 1 but must keep the third link, and button 2 stays off. Answering "No" at button 0 must
  // open nothing, which is why a single address is expected at the end.
  support::WriteText(options.settings.config.source, R"({"iconAndroidUrls": "qbm:a,-x,zq:b",
      "openAndroidUrls": "https://one.example/,https://two.example/,https://three.example/"})");
  support::SavedGame().Write();
  EnterCafe();
  const auto button = [](int i) {
    return fmt::format("CanvasMenu/PanelWindow/ImageWindow/ImageWindowPR/Button ({})", i);
  };
  ASSERT_TRUE(Play(kOpenMenu));
  ASSERT_TRUE(Play(fmt::format("tap /{}\ntap \"No\"\ntap /{}\nuntil \"external site?\"\ntap \"Yes\"\nwait 0.1",
                               button(0), button(1))));
  EXPECT_THAT(device->OpenedUrls(), testing::ElementsAre("https://three.example/"));
  EXPECT_FALSE(Top().At(button(2)).IsActive());
  // The icons are kept in the cache under the part of the entry after the colon, so "qbm:a"
  // becomes a.png.
  for (const char* name : {"a.png", "b.png"}) EXPECT_TRUE(platform::FileExists(options.folders.cache / name));
}

TEST_F(MenuAndDialogTest, EachGiftRowPaysItsOwnGiftAndIsSavedAtOnce) {
  support::SavedGame().SetPoints(0, 0).AddGift(0, 0, 10).AddGift(1, 0, 20).AddGift(2, 1, 3).Write();
  EnterCafe();
  ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/PanelButtons/ButtonHane"));
  const struct {
    const char* tap;
    int feathers, rainbow;
  } steps[] = {{"tap \"3\"", 0, 3}, {"tap \"10\"", 10, 3}, {"tap \"20\"", 30, 3}};
  for (const auto& [tap, feathers, rainbow] : steps) {
    EXPECT_FALSE(Sees("All received."));
    ASSERT_TRUE(Play(tap));
    Step(2);
    // Loading the shared save again before the points are read makes the check rest on what was
    // written, not on what the game still holds in memory.
    ASSERT_TRUE(Saves().LoadShared());
    EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather), feathers);
    EXPECT_EQ(OtherSave().GetPoint(PointType::kRainbow), rainbow);
  }
  EXPECT_TRUE(Sees("All received."));
  EXPECT_FALSE(Sees("Receive all"));
}

TEST_F(MenuAndDialogTest, AnAnswerMayOpenTheNextDialogAndSharingIsLockedForASecond) {
  support::SavedGame().Write();
  EnterCafe();
  int shares = 0, closes = 0;
  // The second dialog is opened from inside the first one's "yes" callback, so closing the first
  // must neither close the second nor leave the old "no" callback behind for a later back.
  Dialog().SetMessageSelect(
      "First", [] { ADD_FAILURE() << "the first dialog's no was kept"; },
      [&] {
        Dialog().SetMessagePanelSavePhotoSavedMes(
            {}, [&] { ++closes; }, {}, [&] { ++shares; }, {});
      });
  // The second tap on "Share" comes about 0.3 seconds after the first and must be ignored. After
  // another second the button counts again, which makes two shares in all.
  ASSERT_TRUE(Play("tap \"Yes\"\ntap \"Share\"\nwait 0.3\ntap \"Share\"\nwait 0.1"));
  EXPECT_EQ(shares, 1);
  ASSERT_TRUE(Play("wait 1\ntap \"Share\"\nback\nwait 0.3"));
  EXPECT_EQ(shares, 2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Screens().isCanvasSystemActive());
}

// An open dialog freezes the overlay's fade, and the overlay lies above it.
TEST_F(MenuAndDialogTest, TheBusyOverlayNeverLocksADialogForGood) {
  support::SavedGame().Write();
  EnterCafe();
  auto& busy = *NativeActivityIndicatorManager::Instance();
  // Only an alpha of exactly 1 counts as shown, so a fade that is stuck halfway fails the first
  // check.
  const auto isShown = [&] { return Top().At("CanvasLoading").At<GroupAlpha>().Alpha() == 1; };
  Dialog().SetMessageText("Opened before");
  busy.Show();
  ASSERT_TRUE(Play("tap \"OK\"\nwait 0.3"));
  EXPECT_TRUE(isShown());

  // This is the other order: the dialog opens over a finished overlay, and Hide comes while the
  // dialog is still up. The tap on "OK" must get through all the same, and both must be gone
  // afterwards.
  Dialog().SetMessageText("Opened meanwhile");
  Wait(0.3);
  busy.Hide();
  ASSERT_TRUE(Play("tap \"OK\"\nwait 0.3"));
  EXPECT_FALSE(IsOn(eCanvasType::System) || isShown());
}

TEST_F(MenuAndDialogTest, AResumeClosesEveryScreenUnlessAFlowHoldsItOff) {
  support::SavedGame().Write();
  EnterCafe();
  ASSERT_TRUE(Play(kOpenMenu));
  Dialog().SetMessageText("Notice", [] { ADD_FAILURE() << "a resume is no answer"; });
  // The skipped resume has to come first, because the second one closes the menu and the dialog
  // and would leave nothing to keep open.
  for (const bool skip : {true, false}) {
    Screens().SetSuspendResumeSkip(skip);
    Away(600);
    WaitForCafe();
    EXPECT_EQ(IsOn(eCanvasType::Menu), skip);
    EXPECT_EQ(IsOn(eCanvasType::System), skip);
  }
}

}  // namespace
}  // namespace Qb::Kivo
