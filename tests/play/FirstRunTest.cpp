// A new player's first minutes, from an empty data folder to free play.
#include <random>
#include <set>

#include "engine/widgets/Inspect.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

class FirstRunTest : public support::CafeTest {
 protected:
  static CanvasAdvice& Advice() { return *Screens().GetCanvasAdvice(); }

  static void ExpectTutorialDone() {
    EXPECT_EQ(Saves().Sys_GetTutorialState(), 14);
    EXPECT_TRUE(Saves().Sys_GetTutorialEnd());
    EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather), 500);
    EXPECT_EQ(OtherSave().GetGoodsHave(0), 1);
    EXPECT_EQ(CafeSave().setItem[3], 0);
    EXPECT_EQ(CafeSave().GetFoodID(), 0);
    EXPECT_TRUE(CafeSave().kivoStateData[0].IsPresent());
    EXPECT_TRUE(CafeSave().isPlaying);
  }

  // Ends by opening the menu and leaves it open, so call it last or go on from the menu. The name
  // Pip is the one that the scripts type, so a player who typed another name needs
  // ExpectTutorialDone instead.
  void ExpectFreePlay() {
    ExpectTutorialDone();
    EXPECT_EQ(SuzumeNameData::Name(), "Pip");
    EXPECT_FALSE(Advice().isTutorialEvent());
    EXPECT_FALSE(Screens().isCanvasSystemActive());
    EXPECT_EQ(CafeState(), State::TopIdle);
    ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/ButtonMenu"));
    EXPECT_TRUE(Screens().isCanvasMenuActive());
  }
};

class FirstRunInTest : public FirstRunTest, public testing::WithParamInterface<std::string> {};

TEST_P(FirstRunInTest, EndsInFreePlayWhichALaterStartReturnsTo) {
  options.locale = platform::UserLocale::Parse(GetParam());
  Launch();
  std::set<int> marked;  // the waits at which the finger came down inside the spotlight
  player->afterFrame = [&] {
    // Advice() goes through the canvas controller, which does not exist yet in the first frames.
    if (!CanvasController::Instance()) return;
    const Node& spotlight = Advice().GetNode().At("PanelMask/MaskSet");
    // A press counts only once the spotlight has fully faded in and the finger is within its hole,
    // so a script that taps too early or beside it leaves a gap in the set.
    if (Input::Get().Pointer().down && spotlight.IsActiveInTree() && spotlight.At<GroupAlpha>().Alpha() == 1 &&
        ScreenBounds(spotlight.At("Hole")).Contains(Input::Get().PointerPosition())) {
      marked.insert(Advice().GetTutorialWaitingType());
    }
  };
  ASSERT_TRUE(Play("include first_run.play"));
  // A set drops repeats, so this tells which waits were answered inside the hole, not how often.
  // 12, 14 and 15 must stay absent.
  EXPECT_EQ(marked, (std::set{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 16, 17}));
  ExpectFreePlay();
  Wait(0.5);
  EXPECT_TRUE(Sees(GetParam() == "ja_JP" ? "メニュー" : "Menu"));

  DeviceClock().Advance(120);
  Launch();
  ASSERT_TRUE(Play("include to_cafe.play"));
  ExpectFreePlay();
}

INSTANTIATE_TEST_SUITE_P(Language, FirstRunInTest, testing::Values("en_US", "ja_JP"),
                         [](const auto& info) { return info.param; });

TEST_F(FirstRunTest, QuittingBeforeTheLastStepStartsAnew) {
  ASSERT_TRUE(Play(R"(include steps/tutorial_welcome.play
                      away 3600
                      include steps/tutorial_shop.play)"));
  // Shows that the item was really there before the quit, so that the 0 after the new launch means
  // it was taken back.
  ASSERT_EQ(OtherSave().GetGoodsHave(0), 1);

  Launch();
  ASSERT_TRUE(Play("include steps/title.play\nuntil \"Welcome to the world\""));
  EXPECT_EQ(OtherSave().GetGoodsHave(0), 0);
  EXPECT_EQ(OtherSave().GetPoint(PointType::kFeather), 120);
}

TEST_F(FirstRunTest, QuittingAtTheLastStepGoesOn) {
  ASSERT_TRUE(Play(R"(include steps/tutorial_welcome.play
                      include steps/tutorial_shop.play
                      include steps/tutorial_goods.play)"));
  Launch();
  // Only the baton step is played after the title. It could not succeed if the tutorial had begun
  // again from the welcome.
  ASSERT_TRUE(Play("include steps/title.play\ninclude steps/tutorial_baton.play"));
  ExpectFreePlay();
}

// Someone who does follow the spotlight now and then, but in between taps, swipes and goes back as fast as they can.
class ImpatientPlayerTest : public FirstRunTest, public testing::WithParamInterface<int> {
 protected:
  // Takes the remainder itself because the standard fixes the output of mt19937 but not that of
  // its distributions, so a seed gives the same rolls with every library.
  int Roll(int sides) { return static_cast<int>(dice() % sides); }
  // x is rolled in a statement of its own, since the order in which two arguments are evaluated is
  // not fixed and a seed must repeat its moves.
  Vec2 Anywhere() {
    const int x = Roll(1080);
    return Vec2(x, Roll(1920));
  }

  // Of 12 rolls, 2 go back, 1 drags, 1 turns the wheel or, one time in 8, leaves the app, 2 tap
  // anywhere and 6 tap a button. With no button to tap, those 6 use the random point too.
  void Fidget() {
    const Vec2 from = Anywhere();
    switch (Roll(12)) {
      case 0:
      case 1:
        return Back();
      case 2:
        return Drag(from, Anywhere(), 4);
      case 3:
        return Roll(8) == 0 ? Away(30) : Wheel(Roll(5) - 2);
      case 4:
      case 5:
        return Tap(from);
      default:
        const auto buttons = TappableNodes();
        return Tap(buttons.empty() ? from : buttons[Roll(buttons.size())].position);
    }
  }

  // The name is the one wait that the spotlight cannot answer: the text is typed if a field has
  // the focus, and the fidgeting has to open the field otherwise.
  void Obey() {
    if (Advice().IsWaitingFor(TutorialWaitType::NameSet)) {
      if (player->IsTyping()) player->Type("P\n");
      return Fidget();
    }
    FollowSpotlight();
  }

  std::mt19937 dice{static_cast<unsigned>(GetParam())};
};

TEST_P(ImpatientPlayerTest, CannotStrandTheTutorial) {
  EnterCafe();
  // One move in four obeys. Step(Roll(4)) may run no frame at all, so two inputs can fall into the
  // same one.
  for (int move = 0; move < 6000 && !Saves().Sys_GetTutorialEnd() && !runner->HasQuit(); ++move) {
    Roll(4) == 0 ? Obey() : Fidget();
    Step(Roll(4));
  }
  ASSERT_FALSE(runner->HasQuit());
  ASSERT_TRUE(Saves().Sys_GetTutorialEnd()) << "waits for " << Advice().GetTutorialWaitingType() << "\n"
                                            << player->DescribeTexts();
  ExpectTutorialDone();
}

INSTANTIATE_TEST_SUITE_P(Seed, ImpatientPlayerTest, testing::Range(0, 3));

}  // namespace
}  // namespace Qb::Kivo
