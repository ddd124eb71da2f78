// The whole game, entered straight at the café. Write a SavedGame first, or it starts a new game:
//
//   support::SavedGame().SeatBand().Write();
//   EnterCafe();
#pragma once

#include "framework/scene/UserSceneKind.h"
#include "game/cafe/CafeController.h"
#include "screens/base/Shorthands.h"
#include "screens/controller/CanvasController.h"
#include "screens/main/CanvasMain.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "support/GameTest.h"
#include "support/SavedGame.h"

namespace Qb::Kivo::fixture {

class CafeTest : public support::GameTest {
 protected:
  using State = CanvasMain::State;

  // Starts the game anew, passes the title by and waits until the café has faded in.
  void EnterCafe() {
    using eUserSceneKindExtension::GetPath;
    Launch();
    ASSERT_TRUE(StepUntil([&] { return GetWorld().ActiveScene() == GetPath(eUserSceneKind::Title); }, 60));
    GetWorld().LoadScene(GetPath(eUserSceneKind::Main));
    ASSERT_TRUE(StepUntil([&] { return GetWorld().ActiveScene() == GetPath(eUserSceneKind::Main); }));
    WaitForCafe();
  }

  void WaitForCafe() {
    Step(2);
    ASSERT_TRUE(StepUntil([] { return ScreenFade().isFadeIn() && !ScreenFade().isNowFadeProc(); }, 90));
    Step(2);
  }

  // Taps each text, or each node whose path begins with a slash, and lets windows settle.
  void Choose(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
      target.starts_with('/') ? player->TapNode(target) : player->TapText(target);
      Wait(0.3);
    }
  }
  void OpenFromMenu(std::string_view tile) { Choose({"/CanvasMain/PanelTop/ButtonMenu", tile}); }
  void GoBack() {
    Back();
    Wait(0.3);
  }

  static CanvasController& Screens() { return *CanvasController::Instance(); }
  static CanvasMain& Cafe() { return *Screens().GetCanvasMain(); }
  static State CafeState() { return Cafe().GetCanvasState<State>(); }
  static const CafeData& Scene() { return *CafeController::Instance()->GetNowCafeData(); }
  static int RainbowFeathers() { return OtherSave().GetPoint(PointType::kRainbow); }

  // Where on the screen the figure in that slot of the café stands.
  static Vec2 SlotOnScreen(int slot) {
    const Node& marker = CafeController::Instance()->trRootPlace->Child(slot);
    return Cafe().cameraCafeMain->WorldToScreen(marker.WorldPosition() + Vec3(0, 0.5f, 0));
  }
  void TapSlot(int slot) {
    Tap(SlotOnScreen(slot));
    Step(2);
  }

  // One move towards what the tutorial points at. A seat off the screen is dragged into view. So is one that stays
  // where it is through a few taps: in a café zoomed into, a seat can lie beneath a button.
  void FollowSpotlight() {
    constexpr int kTapsBeforeDrag = 3;
    const CanvasAdvice& advice = *Screens().GetCanvasAdvice();
    if (advice.IsWaitingFor(TutorialWaitType::SusWaiting)) return Away(1);
    const Node& spotlight = advice.GetNode().At("PanelMask/MaskSet");
    const Vec2 middle = Screen::kSize / 2.f;
    const Vec2 target = spotlight.IsActiveInTree() ? ScreenPosition(spotlight) : middle;
    tapsOnSpotlight = glm::distance(target, lastSpotlight) < 1.f ? tapsOnSpotlight + 1 : 0;
    lastSpotlight = target;
    const bool stuck = tapsOnSpotlight % (kTapsBeforeDrag + 1) == kTapsBeforeDrag;
    if (Rect::Between(Vec2(0), Screen::kSize).Contains(target) && !stuck) return Tap(target);
    if (glm::distance(target, middle) < 1.f) return Tap(target);
    Drag(middle, middle - glm::normalize(target - middle) * 300.f);
  }

 private:
  Vec2 lastSpotlight{-1.f};
  int tapsOnSpotlight = 0;
};

}  // namespace Qb::Kivo::fixture

namespace support {

using Qb::Kivo::fixture::CafeTest;

}  // namespace support
