/*
 * Runs the sparkle and finger overlays on a bare canvas, without the café around them.
 * AddOverlay() builds the node, group and window an overlay expects, each test fills in the
 * remaining fields by hand, and time or pointer events then drive it. The last test needs no
 * overlay and calls the shared fade function directly.
 */
#include <gmock/gmock.h>

#include "screens/extras/CanvasEffect.h"
#include "screens/extras/CanvasYubi.h"
#include "support/WidgetTest.h"
#include "ui/effects/CurveAnimations.h"

namespace Qb::Kivo {
namespace {

class OverlaysTest : public support::WidgetTest {
 protected:
  template <class Overlay>
  Overlay& AddOverlay() {
    Node& node = AddGroup(canvas, "Overlay");
    auto& overlay = node.Add<Overlay>();
    overlay.canvasGroup = &node.At<GroupAlpha>();
    overlay.goPanelList = {&AddGroup(node, "Window")};
    return overlay;
  }
};

TEST_F(OverlaysTest, SparklesComeInCyclesFromAPoolWhileTheTriggerIsOn) {
  auto& effect = AddOverlay<CanvasEffect>();
  Node& area = *(effect.trParent = effect.goPanelList[0]);
  // A plain component is enough as the trigger, because the test only switches it on and off.
  effect.audioSource = &area.Add<Component>();
  effect.goBase = [](Node& parent) -> Node& {
    Image& image = AddImage(parent, "Sparkle", place::Size(10, 10));
    image.GetNode().Add<KirakiraScript>().image = &image;
    return image.GetNode();
  };
  const auto lit = [&] { return area.GetAllBelow<KirakiraScript>().size(); };
  // StartEffect() has not been called yet; the enabled trigger alone has to bring these sparkles.
  Wait(1);
  EXPECT_THAT(lit(), testing::AllOf(testing::Ge(24u), testing::Le(30u)));
  Wait(6);
  // Seven seconds in, the area still holds no more than 30 nodes, so later cycles must reuse the
  // earlier ones.
  EXPECT_LE(area.ChildCount(), 30);

  effect.audioSource->SetEnabled(false);
  effect.StopEffect();
  Wait(0.5);
  EXPECT_EQ(lit(), 0u);

  // The trigger is still off, so these sparkles are owed to this call alone.
  effect.StartEffect(CanvasEffect::kSmallEffect);
  Wait(0.45);
  for (const auto* sparkle : area.GetAllBelow<KirakiraScript>()) {
    // The inner parentheses keep the macro from splitting its argument at the commas in the
    // braces.
    EXPECT_TRUE((Rect{-123, -565, 303, 300}.Contains(sparkle->startPos)));
  }
  EXPECT_GE(lit(), 9u);
}

TEST_F(OverlaysTest, TheFingerFollowsThePointerAndPresses) {
  auto& finger = AddOverlay<CanvasYubi>();
  finger.imageYubi = &AddPicture(*finger.goPanelList[0], "Finger", place::Size(10, 10));
  finger.trYubi = &finger.imageYubi->GetNode();
  // A pivot set on the second sprite alone lets the comparisons below tell the two apart.
  finger.spriteYubiList[1].pivot = {0, 0};
  Press({100, 200});
  EXPECT_THAT(ScreenPosition(*finger.trYubi), support::IsAt(100, 200));
  EXPECT_EQ(finger.imageYubi->GetSprite(), finger.spriteYubiList[1]);
  Release({100, 200});
  EXPECT_EQ(finger.imageYubi->GetSprite(), finger.spriteYubiList[0]);
}

TEST_F(OverlaysTest, AFadeOfNoTimeInAFrameOfNoTimeSwitchesAtOnce) {
  auto& group = AddGroup(canvas, "Panel").At<GroupAlpha>();
  // Dividing the frame's time by the fade's would be 0/0 here, so the alpha has to go straight to
  // its end value. The result tells whether the group is on: false after fading out, true after
  // fading in.
  EXPECT_FALSE(CanvasBase::CanvasAlphaUpdate(false, &group, 0, 0));
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_TRUE(CanvasBase::CanvasAlphaUpdate(true, &group, 0, 0));
  EXPECT_EQ(group.Alpha(), 1);
}

}  // namespace
}  // namespace Qb::Kivo
