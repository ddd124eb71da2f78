/*
 * Follows pointer and key input to buttons, sliders and text fields. The event tests let callbacks
 * append words to one shared log and compare the whole sequence, so a missing, extra or misplaced
 * event fails. Heard empties that log, so an expectation covers what came since the last one. The
 * control tests use the plain widget fixture and check values, label texts and positions instead.
 */
#include "support/WidgetTest.h"

namespace engine {
namespace {

// Sits on the parent of the button in these tests and receives the drags and wheel turns that
// start over the button. It writes to the caller's string by reference, so the string must outlive
// the events.
class DragLog : public Component, public DragHandler, public WheelHandler {
 public:
  explicit DragLog(std::string& log) : log(log) {}
  void OnBeginDrag(PointerEvent&) override { log += "begin "; }
  void OnDrag(PointerEvent&) override { log += "drag "; }
  void OnEndDrag(PointerEvent&) override { log += "end "; }
  void OnWheel(PointerEvent&) override { log += "wheel "; }

 private:
  std::string& log;
};

class EventSystemTest : public support::WidgetTest {
 protected:
  EventSystemTest() {
    // The icon covers the middle of the button, so a press at kCentre lands on a child and must
    // still count for the button. The members are ready before this body runs, in the order of
    // their declaration, and button needs panel.
    AddImage(button, "Icon", place::Size(50, 50));
    auto& trigger = button.Add<PointerTrigger>();
    trigger.onDown.Add([this] { log += "down "; });
    trigger.onUp.Add([this] { log += "up "; });
    trigger.onEnter.Add([this] { log += "enter "; });
    trigger.onExit.Add([this] { log += "exit "; });
    button.At<Button>().onClick.Add([this] { log += "click "; });
  }
  std::string Heard() { return std::exchange(log, {}); }

  std::string log;
  Node& panel = AddGroup(canvas, "Panel");
  Node& button = AddButton(panel, "Button", place::Size(300, 300)).GetNode();
};

TEST_F(EventSystemTest, AClickNeedsAPressAndAReleaseOnTheSameButton) {
  // The button reaches 150 pixels to each side of the centre: a release 100 away is still on it,
  // one 200 away is not.
  Drag(kCentre, kCentre + 100.f);
  EXPECT_EQ(Heard(), "enter down up click exit ");
  EXPECT_TRUE(EventSystem::Current()->IsFingerOverUi(0));
  // A lifted finger counts as over the UI until the next step.
  Step();
  EXPECT_FALSE(EventSystem::Current()->IsFingerOverUi(0));

  Drag(kCentre, kCentre + 200.f);
  EXPECT_EQ(Heard(), "enter down exit up ");
  Drag(kCentre + 200.f, kCentre);
  EXPECT_EQ(Heard(), "enter exit ");
  Press(kCentre);
  // Losing the focus ends the press with up and exit, but without a click.
  Send(platform::AppEvent::FocusLost);
  EXPECT_EQ(Heard(), "enter down up exit ");
}

TEST_F(EventSystemTest, ADragOnAnotherNodeStealsTheClick) {
  panel.Add<DragLog>(log);
  Drag(kCentre, kCentre + Vec2(9, 0), 1);
  EXPECT_EQ(Heard(), "enter down up click exit ");
  // A slip of 9 pixels was still a click. At 20 the drag of the panel begins and the button gets
  // its up at once, before the first drag event, so the release no longer clicks.
  Drag(kCentre, kCentre + Vec2(20, 0), 1);
  EXPECT_EQ(Heard(), "enter down begin up drag end exit ");
  Wheel(1);
  EXPECT_EQ(Heard(), "wheel ");
}

TEST_F(EventSystemTest, LocksAndSwitchesKeepClicksAway) {
  auto& group = panel.At<GroupAlpha>();
  group.interactable = false;
  // The lock holds back the click alone; the trigger still hears the finger.
  Tap(kCentre);
  EXPECT_EQ(Heard(), "enter down up exit ");
  group.interactable = true;

  group.SetAlpha(0);
  group.takesTapsWhenClear = false;
  Tap(kCentre);
  // With the alpha back at 1, the silence of the next tap can only come from the disabled event
  // system.
  group.SetAlpha(1);
  EventSystem::Current()->SetEnabled(false);
  Tap(kCentre);
  EXPECT_EQ(Heard(), "");
}

TEST_F(EventSystemTest, AButtonThatGoesAwayUnderTheFingerIsNotClicked) {
  Press(kCentre);
  panel.SetActive(false);
  Step();
  panel.SetActive(true);
  Release(kCentre);
  Press(kCentre);
  // Comes last, because panel and button refer to nodes that are gone afterwards.
  panel.Destroy();
  Step();
  Release(kCentre);
  EXPECT_THAT(Heard(), testing::Not(testing::HasSubstr("click")));
}

TEST_F(EventSystemTest, EachFingerHasItsOwnPress) {
  Press(kCentre, 0);
  // The second finger taps beside the button while the first holds it; neither the pressed tint
  // nor the click of the first may suffer.
  Press({10, 10}, 1);
  Release({10, 10}, 1);
  Wait(0.2);
  EXPECT_EQ(button.At<Image>().Tint(), TintStates().pressed);
  Release(kCentre, 0);
  EXPECT_EQ(Heard(), "enter down up click exit ");
}

using ControlTest = support::WidgetTest;

TEST_F(ControlTest, ASliderJumpsToATapAndKeepsItsGripInADrag) {
  Slider& slider = AddSlider(canvas, "Slider", place::Size(472, 80));  // the handle travels from x 340 to 740
  int changes = 0;
  slider.onChanged.Add([&](float) { ++changes; });
  slider.SetValueSilently(1);
  EXPECT_EQ(changes, 0);
  Tap({440, 960});
  EXPECT_NEAR(slider.Value(), 0.25f, 0.001f);
  // The finger takes the handle 20 pixels right of its middle, which is at x 440, and keeps that
  // gap. Moving 100 of the 400 pixels adds 0.25 and gives 0.5, where a jump to x 560 would give
  // 0.55. The height plays no part. The three changes are one from the tap and two from the drag.
  Drag({460, 960}, {560, 1500}, 2);
  EXPECT_NEAR(slider.Value(), 0.5f, 0.001f);
  EXPECT_THAT(ScreenPosition(*slider.HandleNode()), support::IsAt(540, 960));
  EXPECT_EQ(changes, 3);
}

TEST_F(ControlTest, AFieldEditsByCharacterAndKeepsCompositionOutOfItsText) {
  InputField& field = AddInputField(canvas, "Field", place::Size(600, 100));
  field.characterLimit = 5;
  std::string ended;
  field.onEndEdit.Add([&](const std::string& text) { ended = text; });
  // The field has no focus yet, so this text goes nowhere.
  Type("lost");
  Tap(kCentre);
  // The line break and the broken byte are dropped. Left then puts the caret before め, where the
  // composition appears.
  Type("aす\nめ\xff");
  Type(EditKey::Left);
  Send(TextEvent{TextEvent::Kind::Compose, "zu"});
  EXPECT_EQ(field.Text(), "aすめ");
  EXPECT_EQ(field.TextLabel().Text(), "aすzuめ");
  EXPECT_FALSE(field.Placeholder()->IsEnabled());
  // The limit counts characters, not bytes: three are there, so two ず go in and the third is
  // refused, which gives aすずずめ. Backspace takes one ず, and Home with Delete takes the a.
  Type("ずずず");
  Type(EditKey::Backspace);
  Type(EditKey::Home);
  Type(EditKey::Delete);
  field.SetMasked(true);
  EXPECT_EQ(field.TextLabel().Text(), "•••");

  Tap({10, 10});
  EXPECT_EQ(ended, "すずめ");
  field.readOnly = true;
  Tap(kCentre);
  Type("x");
  EXPECT_EQ(field.Text(), "すずめ");
}

TEST_F(ControlTest, AFieldKeepsItsCaretInViewAndTakesFocusWhenShown) {
  InputField& field = AddInputField(canvas, "Field", place::Size(300, 100));
  field.GetNode().SetActive(false);
  // Focus asked of a hidden field is kept until the field is shown.
  field.Focus();
  field.GetNode().SetActive(true);
  Type("far too long for so small a field");
  const Node& caret = field.TextLabel().GetNode().At("Caret");
  const Rect view = ScreenBounds(field.GetNode().At("TextArea"));
  EXPECT_NEAR(ScreenPosition(caret).x, view.Max().x, 4);
  Type(EditKey::Home);
  EXPECT_NEAR(ScreenPosition(caret).x, view.x, 4);
  Type(EditKey::Enter);
  EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace engine
