// The screens that nothing opens, put into the running game by hand.
#include "screens/extras/IdleScreens.h"

#include "engine/render/Camera.h"
#include "scenes/theme/Screens.h"
#include "scenes/theme/Theme.h"
#include "screens/menu/CanvasMenu.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

using enum eCanvasType;

class IdleScreensTest : public support::CafeTest {
 protected:
  void SetUp() override {
    support::SavedGame().Write();
    EnterCafe();
  }

  // In the list's place for Hati, opened over the café.
  template <class Screen>
  Screen& Open(eCanvasType back) {
    auto& screen = theme::AddScreen<Screen>(Top(), "Idle", theme::kPageOrder, Top().At<Camera>("UICamera"));
    screen.scCCon = &Screens();
    // The screen is built without its usual layout, so the fields it works with are filled in
    // here, before it is switched on.
    screen.goPanelList = {&theme::Panel(screen.GetNode(), "Window")};
    theme::Button(*screen.goPanelList[0], "Button", "To the menu", {eButtonUniqueType::Etc_Menu, 0});
    screen.m_backCanvas = back;
    // Whatever class Screen is, it takes the entry for Hati, and has to be there before
    // ChangeCanvasEnable() looks that entry up.
    Screens().scCanvasList[static_cast<size_t>(Hati)] = &screen;
    Screens().ChangeCanvasEnable(Hati);
    // Set by hand so that a test can see whether leaving the screen clears it: it must fall on the
    // way to the café and stay set on the way to the menu.
    Cafe().canvasUISkip = true;
    Wait(0.3);
    return screen;
  }

  static CanvasMenu& TheMenu() { return *Screens().GetCanvasMenu(); }
};

TEST_F(IdleScreensTest, TheTemplateGoesBackToTheCafeOrTheMenu) {
  // The second round adds a fresh screen, which replaces the first one in the list.
  for (const eCanvasType back : {Main, Menu}) {
    const auto& screen = Open<CanvasTemplate>(back);
    ASSERT_TRUE(Play("back\nwait 0.3"));
    EXPECT_FALSE(screen.GetNode().IsActive());
    EXPECT_EQ(TheMenu().canvasEnable, back == Menu);
    EXPECT_EQ(Cafe().canvasUISkip, back == Menu);
  }
}

TEST_F(IdleScreensTest, HatiAndTheMenuChangePlacesWithoutAFade) {
  const auto& screen = Open<CanvasHati>(Menu);
  Back();
  ASSERT_TRUE(StepUntil([&] { return !screen.canvasEnable; }));
  // One frame after the switch both alphas must already be at their end values; a fade would still
  // show something between 0 and 1.
  Step();
  EXPECT_EQ(screen.canvasGroup->Alpha(), 0);
  EXPECT_EQ(TheMenu().canvasGroup->Alpha(), 1);
}

TEST_F(IdleScreensTest, AdsStaysOnUnderTheMenuWhoseBackThenLeadsToThePictureBook) {
  const auto& screen = Open<CanvasAds>(Main);
  ASSERT_TRUE(Play("tap \"To the menu\"\nwait 0.3"));
  EXPECT_TRUE(screen.canvasEnable && TheMenu().canvasEnable);
  // The screen was opened with Main as its way back, and the menu must not take that over.
  EXPECT_EQ(TheMenu().m_backCanvas, Zukan);
}

}  // namespace
}  // namespace Qb::Kivo
