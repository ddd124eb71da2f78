/*
 * Checks the screen fade by its range, its pixels and the actions it runs when done; actions
 * append to log, so one that was dropped leaves no word.
 */
#include "framework/fade/FadeManager.h"
#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

class FadeTest : public support::EngineTest {
 protected:
  FadeManager::Action Note(std::string word) {
    return [this, word] { log += word; };
  }

  std::string log;
  FadeManager& fade = Top().AddChild("Managers").Add<FadeManager>();
};

TEST_F(FadeTest, AnInstantFadeCoversAtOnceAndIgnoredCallsLoseTheirActions) {
  fade.FadeIn(1, Note("already clear"));
  fade.FadeOut(0, Note("covered"));
  fade.FadeOut(1, Note("already running"));
  EXPECT_TRUE(fade.isFadeOut() && fade.isNowFadeProc());
  EXPECT_EQ(log, "");
  // The cover is complete at once, but the fade ends and runs its action in this step.
  Step();
  EXPECT_FALSE(fade.isNowFadeProc());
  fade.FadeOut(1, Note("already covered"));
  Wait(2);
  EXPECT_EQ(log, "covered");
}

TEST_F(FadeTest, AnOppositeFadeHoldsTheRangeUntilItsCurveCatchesUp) {
  fade.FadeOut(0);
  fade.FadeIn(0.5f, Note("in"));
  Wait(0.25);
  fade.FadeOut(0.3f, Note("out"));
  // The new fade stands at 0.1 / 0.3 = 0.33, below the 0.5 already covered, so the range waits. At
  // 0.2 seconds it is 0.667 and leads again.
  Wait(0.1);
  EXPECT_NEAR(fade.getFadeRange(), 0.5f, 0.01f);
  Wait(0.1);
  EXPECT_NEAR(fade.getFadeRange(), 0.667f, 0.01f);
  Wait(0.15);
  EXPECT_TRUE(fade.isFadeOut());
  EXPECT_EQ(log, "out");
}

TEST_F(FadeTest, TheWipeClosesFromTheEdgesInScaledTime) {
  const Color32 clear = Screenshot().At(540, 960);
  Time::SetScale(2);
  fade.FadeOut(2, {}, Color{1, 0, 0, 1});
  // At double speed this is one of the fade's two seconds.
  Wait(0.5);
  const Pixels half = Screenshot();
  EXPECT_GT(half.At(5, 5).r, 250);
  EXPECT_NEAR(half.At(540, 960).r, clear.r, 5);
  Wait(0.5);
  EXPECT_EQ(Screenshot().At(540, 960), (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Qb::Kivo
