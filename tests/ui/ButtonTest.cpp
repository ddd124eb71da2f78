/*
 * Checks how a press becomes the number that screens poll for. A button puts its group, index and
 * action into the latch of UIManager, and a matching poll takes the answer out; with nothing to
 * take, the answer is -1. Some tests press in code and poll by hand, others touch the screen and
 * let a component collect the answers frame by frame. The last two cover buttons that call a
 * listener instead.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteView.h"
#include "framework/scene/UserSceneManager.h"
#include "support/WidgetTest.h"
#include "ui/buttons/ButtonEtcAnimation.h"
#include "ui/buttons/LongPressButton.h"
#include "ui/buttons/SpriteButtonScript.h"
#include "ui/buttons/UIManager.h"

namespace Qb::Kivo {
namespace {

using Action = eButtonActionType;
using Group = eButtonUniqueType;
using testing::ElementsAre;
using testing::IsEmpty;

// Polls and clears the latch where the screen controller does.
class Poller : public Component {
 public:
  Phase UpdatePhase() const override { return Phase::Controller; }
  void OnUpdate() override {
    if (const int value = UIManager::Poll(Group::Back); value != kNoButton) seen.push_back(value);
  }
  // A press has until the end of the frame to be polled. Without this reset, one that nobody took
  // would turn up in a later frame.
  void OnLateUpdate() override { UIManager::Instance()->ResetButtonData(); }

  std::vector<int> seen;
};

class ButtonTest : public support::WidgetTest {
 protected:
  void PressAs(Latch latch) {
    auto& plain = Top().AddChild("Plain").Add<ButtonController>(latch);
    manager.EntryButtonEvent(plain);
    plain.ButtonProc();
  }

  UIManager& manager = Top().AddChild("Managers").Add<UIManager>();
  std::vector<int>& seen = manager.GetNode().Add<Poller>().seen;
  Node& panel = AddGroup(canvas, "Panel");
  Node& node = AddButton(panel, "Button", place::Size(200, 200)).GetNode();
};

TEST_F(ButtonTest, EachKindAnswersItsOwnPollOnce) {
  struct Case {
    Latch latch;
    Action poll;
    int answer;
  };
  // Yes and No answer 1, Select gives back the index 7. Unique answers 1000 although the poll
  // names another group, while UniqueSelect needs the same group. Index 0 is a real answer, so
  // callers must compare with -1.
  for (const Case& c : {Case{{.action = Action::Yes}, Action::Yes, 1},
                        {{.action = Action::No}, Action::No, 1},
                        {{.index = 7, .action = Action::List}, Action::Select, 7},
                        {{Group::Scrap_Photo, 7, Action::Unique}, Action::Unique, 1000},
                        {{Group::Back, 0}, Action::UniqueSelect, 0},
                        {{Group::LR_L1, 1}, Action::UniqueSelect, -1},
                        {{Group::None, 1}, Action::UniqueSelect, -1},
                        {{Group::Back, 1}, Action::Default, -1}}) {
    manager.ResetButtonData();
    PressAs(c.latch);
    EXPECT_EQ(manager.GetButtonEvent(c.poll, true, Group::Back), c.answer);
    // The poll with true only looked. This one takes the answer, and the next finds nothing.
    EXPECT_EQ(manager.GetButtonEvent(c.poll, false, Group::Back), c.answer);
    EXPECT_EQ(manager.GetButtonEvent(c.poll, false, Group::Back), -1);
  }
}

TEST_F(ButtonTest, PollsOfOtherGroupsLeaveAPressButAYesPollEatsANo) {
  PressAs({Group::Option, 3});
  PressAs({Group::Back, 0});
  // There is one latch: the 0 for Back has replaced the 3 for Option, and this poll leaves it
  // there.
  EXPECT_EQ(UIManager::Poll(Group::Option), -1);
  EXPECT_EQ(UIManager::Poll(Group::Back), 0);

  PressAs({.action = Action::No});
  EXPECT_EQ(manager.GetButtonEvent(Action::Yes), -1);
  EXPECT_EQ(manager.GetButtonEvent(Action::No), -1);
}

TEST_F(ButtonTest, OnlyThePlainButtonWaitsForASceneChange) {
  manager.GetNode().Add<UserSceneManager>().IsNowChange = true;
  auto& animated = node.Add<ButtonEtcAnimation>(Latch{Group::Back, 1});
  Step();
  PressAs({Group::Back, 5});
  Step();
  animated.SelectIndex = 2;
  Tap(kCentre);
  EXPECT_THAT(seen, ElementsAre(2));
}

TEST_F(ButtonTest, ADippingButtonActsOnceAfterItsLastPress) {
  node.Add<ButtonEtcAnimation>(Latch{Group::Back, 1}).MoveCancelFlg = false;
  Tap(kCentre);
  Tap(kCentre);
  // Still dipped, so nothing is latched yet. The second tap adds no answer of its own.
  Step(2);
  EXPECT_FLOAT_EQ(node.AnchoredPosition().y, -0.3f);
  EXPECT_THAT(seen, IsEmpty());
  Wait(0.3);
  EXPECT_THAT(seen, ElementsAre(1));
  EXPECT_EQ(node.AnchoredPosition().y, 0);
}

TEST_F(ButtonTest, AFadingPanelRefusesPresses) {
  node.Add<ButtonEtcAnimation>(Latch{Group::Back, 1}).ParentCanvasGroupTransparencyDisablesTouchFlg = true;
  for (float alpha : {0.98f, 0.99f}) {
    panel.At<GroupAlpha>().SetAlpha(alpha);
    Tap(kCentre);
  }
  EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(ButtonTest, HoldsEndWhenTheirWindowCloses) {
  auto& hold = node.Add<ButtonEtcAnimationEx>(Latch{Group::Back, 1});
  hold.PointerHoldTypeFlg = true;
  int repeats = 0;
  node.Add<LongPressButton>()._event.Add([&] { ++repeats; });
  Press(kCentre);
  Step(4);
  // The press runs one frame and the steps four more, and a held button answers in each.
  EXPECT_EQ(seen.size(), 5u);

  panel.SetActive(false);
  Step();
  Release(kCentre);
  panel.SetActive(true);
  Wait(1);
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(repeats, 0);
}

TEST_F(ButtonTest, AHeldArrowFirstRepeatsAfterFourTenthsOfASecond) {
  auto& arrow = node.Add<LongPressButton>();
  int fired = 0;
  arrow._event.Add([&] { ++fired; });
  Tap(kCentre);
  EXPECT_EQ(std::exchange(fired, 0), 1);

  Press(kCentre);
  // At 60 frames a second, 0.4 s are 24 frames. The press and these steps make 23; the next two
  // pass the limit.
  Step(22);
  EXPECT_EQ(fired, 0);
  Step(2);
  EXPECT_EQ(fired, 1);
  Wait(1);
  Release(kCentre);
  EXPECT_EQ(fired, 21);

  arrow.SetEnabled(false);
  Tap(kCentre);
  EXPECT_EQ(fired, 21);
}

TEST_F(ButtonTest, ASpriteIsClickedByAPressAndAReleaseOnItsCollider) {
  camera.GetNode().tag = kMainCameraTag;
  Node& sprite = Top().AddChild("Sprite").SetLocalPosition({30, 5, 0});
  sprite.Add<SpriteView>().sprite = Sprite::Of(Texture::FromPixels(Pixels(400, 200)));
  sprite.Add<BoxCollider>();
  auto& script = sprite.Add<SpriteButtonScript>();
  script.AdjustSpriteSize();
  int clicks = 0;
  script.m_OnClick.Add([&] { ++clicks; });
  // At 100 pixels to a unit the sprite is centred on (540, 1460) and its right edge lies at 540 +
  // 200 = 740, so 730 is inside and 750 outside.
  Drag({730, 1460}, {750, 1460});
  Drag({750, 1460}, {730, 1460});
  EXPECT_EQ(clicks, 0);
  Tap({730, 1460});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Qb::Kivo
