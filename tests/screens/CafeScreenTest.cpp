// The café screen in ordinary play: its view, counters, notices, food and stamp card.
#include <gmock/gmock.h>

#include "framework/camera/MoveCamera.h"
#include "game/music/CafeMusicPlayer.h"
#include "screens/tutorial/CanvasAdvice.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

using support::SavedGame;
using testing::ElementsAre;

constexpr int kHour = 3600;
constexpr Vec2 kSky{540, 1600};

class CafeScreenTest : public support::CafeTest {
 protected:
  static Label& Feathers() { return Cafe().canvasPanelTop.goCanvas->At<Label>("PointSet/Point/Text"); }
  static Vec2 ViewCentre() { return Cafe().cameraCafeMain->GetNode().WorldPosition(); }
  static float Zoom() { return Cafe().scMapMoveCamera->ZoomRate; }

  // What the counter reads on its way to a new balance.
  std::vector<int> CountTo(int balance) {
    OtherSave().SetPoint(PointType::kFeather, balance);
    std::vector<int> readings;
    do {
      Step();
      readings.push_back(std::stoi(Feathers().Text()));
    } while (readings.back() != balance && readings.size() < 100);
    return readings;
  }

  // Of the stamps that show.
  static std::vector<float> StampTilts() {
    std::vector<float> tilts;
    for (const auto& stamp : Cafe().canvasPanelLoginBonus.goCanvas->At("StampCard/Stamps").Children()) {
      // Stamps not yet given are children of the card too, but hidden. While the card itself is
      // closed none is active in the tree, and the result is empty.
      if (stamp->IsActiveInTree()) tilts.push_back(stamp->LocalRotation().z);
    }
    return tilts;
  }

  // The wait at the end gives whatever greets the player on return, such as the stamp card, time
  // to play out.
  void ComeBackAfter(double seconds) {
    Away(seconds);
    WaitForCafe();
    Wait(1.2);
  }
};

TEST_F(CafeScreenTest, CountersGlideToTheBalance) {
  SavedGame().SetPoints(100, 999'999).Write();
  EnterCafe();
  EXPECT_TRUE(Sees("999,999"));
  // Each step adds a sixth of what is left, rounded down: 60 / 6 = 10 gives 110, 50 / 6 gives 8
  // more, 42 / 6 gives 7 more. From 153, with 7 to go, the counter jumps to the balance.
  EXPECT_THAT(CountTo(160), ElementsAre(110, 118, 125, 130, 135, 139, 142, 145, 147, 149, 150, 151, 152, 153, 160));
  EXPECT_THAT(CountTo(159), ElementsAre(159));
}

TEST_F(CafeScreenTest, ViewFollowsTheFingerWithinItsLimitsAndIsRemembered) {
  SavedGame().Write();
  EnterCafe();
  EXPECT_EQ(Zoom(), 0.75f);
  Cafe().ResetCameraZoom();
  Drag(kSky, kSky + Vec2(100, 0));
  // The view moves against the finger, so that the place appears to move with it: dragging to the
  // right leaves the centre at a negative x.
  EXPECT_NEAR(ViewCentre().x, -1.067f, 0.001f);

  // Eight turns of the wheel are meant to push past the limit each way. Zooming in comes last,
  // which leaves 2 as the zoom to be remembered below.
  for (const auto& [notches, limit] : {std::pair{-3.f, 0.75f}, {3.f, 2.f}}) {
    for (int i = 0; i < 8; ++i) Wheel(notches);
    EXPECT_EQ(Zoom(), limit);
  }
  EnterCafe();
  EXPECT_EQ(Cafe().scSuspendResumeSave->GetZoom(), 2);
  // The saved zoom is still 2, but the café opens at 1; the centre is taken up where it was.
  EXPECT_EQ(Zoom(), 1);
  EXPECT_NEAR(ViewCentre().x, -1.067f, 0.001f);
}

TEST_F(CafeScreenTest, ASeatOpensItsBirdOrElseItsGoods) {
  constexpr int kTaken = kFirstSeat, kVacant = kFirstSeat + 4, kBare = kFirstSeat + 3;
  // The second argument is the goods and the third the bird. Without a bird the seat holds goods
  // alone, and a tap on it opens the goods screen.
  SavedGame().Seat(kTaken, 0, 0).Seat(kVacant, 1).Write();
  EnterCafe();
  TapSlot(kBare);
  EXPECT_FALSE(Cafe().canvasUISkip);

  for (const auto& [seat, screen] : {std::pair{kTaken, eCanvasType::Zukan}, {kVacant, eCanvasType::Goods}}) {
    TapSlot(seat);
    Wait(0.5);
    EXPECT_TRUE(Screens().GetCanvasEnableFlag(screen));
    EXPECT_TRUE(Sees(seat == kTaken ? DataSet::GetCharaName(0) : DataSet::GetGoodsName(DataSet::Goods[1])));
    // The music focuses on the seat of a bird whose page is open. Goods without a bird leave it
    // without a focus.
    EXPECT_EQ(CafeMusicPlayer::Instance()->selectKivo, seat == kTaken ? seat : CafeMusicPlayer::kNoFocus);
    ASSERT_TRUE(Play("back\nwait 0.5"));
    EXPECT_FALSE(Cafe().canvasUISkip);
  }
}

TEST_F(CafeScreenTest, ComingBackCatchesUpAndReportsAClockSetBack) {
  SavedGame().Write();
  EnterCafe();
  ASSERT_TRUE(Play("tap /CanvasMain/PanelTop/ButtonMenu\nwait 0.5"));
  const int64_t before = CafeSave().lastGetTime;
  ComeBackAfter(2 * kHour);
  EXPECT_FALSE(Screens().isCanvasMenuActive());
  // The waits and steps of the test take time as well, hence the tolerance of a minute.
  EXPECT_NEAR(CafeSave().lastGetTime - before, 2 * kMillisPerHour, kMillisPerMinute);

  // A negative time away sets the clock back by an hour.
  Away(-kHour);
  EXPECT_TRUE(StepUntil([] { return Cafe().canvasPanelConnecting.isEnable(); }));
  ASSERT_TRUE(Play(R"(until "Your clock has reversed"
                      tap "OK"
                      wait 0.5)"));
  EXPECT_EQ(CafeState(), State::TopIdle);
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());
}

TEST_F(CafeScreenTest, InvitationNoticeIsNotReplacedByAWaitingGift) {
  SavedGame save;
  save.Daily().KarasuStartShiire();
  const std::string link = save.SetPoints(0, 0).SeatBand().InvitationLink();
  save.Write();
  options.launchLink = link;
  EnterCafe();
  // Both notices are due on entry. The gift's may appear only once the invitation's has been
  // closed, so the order of the two "until" lines is what is being tested.
  ASSERT_TRUE(Play(R"(until "Invitation received."
                      wait 0.5
                      back
                      until "Whistle"
                      wait 0.5
                      back
                      wait 0.5)"));
  EXPECT_EQ(CafeState(), State::TopIdle);
  EXPECT_EQ(OtherSave().GetPoint(PointType::kRainbow), 5);
  EXPECT_TRUE(Cafe().canvasPanelTop.goCanvas->At("PanelButtons/ButtonSyoutai/ImageBikkuri").IsActiveInTree());
}

TEST_F(CafeScreenTest, APressInTheFrameThatOpensANoticeIsDropped) {
  SavedGame().Write();
  EnterCafe();
  const Vec2 camera = ScreenPosition(Cafe().canvasPanelTop.goCanvas->At("ButtonCamera"));
  Press(camera);
  // Makes a notice due while the finger is already down on the camera button, so that the release
  // meets the notice.
  Saves().m_sys_i[SaveDataManager::SYS_UPDATE_DISPLAY] = 0;
  Release(camera);
  ASSERT_TRUE(Play("tap \"OK\"\nwait 0.3"));
  // Closing the notice must not let the earlier press through: the top panel is back and the
  // camera has stayed shut.
  EXPECT_TRUE(Cafe().canvasPanelTop.isEnable());
  EXPECT_FALSE(Cafe().canvasPanelCamera.isEnable());

  // The reward's action runs at once and "back" follows without a wait, so the notice is asked to
  // close just as it opens. It has to survive that.
  Cafe().GetRewardAction()();
  Back();
  Wait(0.3);
  EXPECT_TRUE(Sees("received!"));
}

TEST_F(CafeScreenTest, ATapStraightAfterAPinchDoesNotEndTheTutorialsWait) {
  SavedGame().Write();
  EnterCafe();
  CanvasAdvice& tutorial = *Screens().GetCanvasAdvice();
  tutorial.StartTutorial();
  tutorial.SetTutorialWaitingType(static_cast<int>(TutorialWaitType::SusumeSel));
  // Two fingers go down and lift one after the other, and the tap comes with no wait in between.
  // That tap is ignored, while the same tap 0.3 seconds later counts.
  Press(kSky);
  Press(kSky + Vec2(200, 0), 1);
  Release(kSky + Vec2(200, 0), 1);
  Release(kSky);
  TapSlot(CafeData::kSparrowSlot);
  EXPECT_TRUE(tutorial.IsWaitingFor(TutorialWaitType::SusumeSel));
  Wait(0.3);
  TapSlot(CafeData::kSparrowSlot);
  EXPECT_FALSE(tutorial.IsWaitingFor(TutorialWaitType::SusumeSel));
  EXPECT_TRUE(Screens().scCanvasMapUI->canvasEnable);
}

TEST_F(CafeScreenTest, StampCardRunsThroughItsTenDays) {
  SavedGame save;
  save.SetPoints(0, 0).Shared().SetLoginDay(0);
  const int whistles = save.Shared().GetItemHave(kWhistleItemID);
  save.Write();
  EnterCafe();
  // The café's day turns at 04:00. This return is a minute short of it and brings no card; the 60
  // seconds of day 0 below then cross it.
  ComeBackAfter(19 * kHour - 60);  // 03:59
  ASSERT_EQ(CafeState(), State::TopIdle);

  std::vector<float> before;
  for (int day = 0; day <= 10; ++day) {
    SCOPED_TRACE(day);
    fixture::Model::HearFromServer();
    ComeBackAfter(day == 0 ? 60 : 24 * kHour);
    std::vector<float> tilts = StampTilts();
    // A card holds five stamps: day 4 shows 5, and day 5 begins a new card with 1.
    ASSERT_EQ(tilts.size(), day % 5 + 1u);
    EXPECT_LE(std::abs(tilts.back()), 15);
    // The tilt of a stamp must stay as it was when stamped. On the first day of a card there are
    // no earlier stamps to compare.
    if (day % 5 > 0) {
      EXPECT_EQ(std::vector(tilts.begin(), tilts.end() - 1), before);
    }
    before = tilts;

    EXPECT_EQ(Sees("received!"), day % 5 == 4);
    // The fifth stamp brings a gift, whose notice lies over the card and has to be closed first.
    if (day % 5 == 4) {
      ASSERT_TRUE(Play("back\nwait 0.3"));
    }
    ASSERT_TRUE(Play("back\nwait 0.3"));
    ASSERT_EQ(CafeState(), State::TopIdle);
    // Loads the shared save again, so the counts below are the stored ones.
    Saves().LoadShared();
    // The first full card, on day 4, gives one whistle. The second, on day 9, gives 10 rainbow
    // points and no further whistle.
    EXPECT_EQ(OtherSave().GetItemHave(kWhistleItemID), whistles + (day >= 4));
    EXPECT_EQ(OtherSave().GetPoint(PointType::kRainbow), day >= 9 ? 10 : 0);
  }
}

TEST_F(CafeScreenTest, StampCardGivesWayToAReloadAndStampsOnce) {
  SavedGame().Write();
  EnterCafe();
  Away(24 * kHour);
  ASSERT_TRUE(StepUntil([] { return CafeState() == State::StampPressing; }));
  // Half a second into the stamping, the café is left. On return the card waits to be closed with
  // the stamp in place, and a second return puts it away.
  Wait(0.5);
  ComeBackAfter(1);
  EXPECT_EQ(CafeState(), State::StampWaitForClose);
  ComeBackAfter(1);
  EXPECT_EQ(CafeState(), State::TopIdle);
  EXPECT_TRUE(StampTilts().empty());
  // Stamping again after either return would have counted a further day.
  EXPECT_EQ(OtherSave().GetLoginDay(), 2);
}

TEST_F(CafeScreenTest, ChangingFoodTakesAndReturnsStock) {
  struct Case {
    int out, stepsEaten, chosen;
    int outStock, chosenStock;  // afterwards, from 10
  };
  SavedGame().MakeRich().Write();
  EnterCafe();
  // Food 3, untouched, goes back when 2 is chosen: 10 + 1 = 11, and 2 drops to 9. One step eaten
  // and it is not returned. Choosing 3 again when it is untouched both returns and takes one,
  // leaving 10. Food 0 is neither taken from stock nor returned to it, and changing to it does not
  // return food 3 either.
  for (const Case& c : {Case{3, 0, 2, 11, 9},
                        {3, 1, 2, 10, 9},
                        {3, 5, 3, 9, 9},
                        {3, 0, 3, 10, 10},
                        {3, 0, 0, 10, 10},
                        {0, 0, 2, 10, 9}}) {
    SCOPED_TRACE(testing::Message() << c.out << " less " << c.stepsEaten << " to " << c.chosen);
    OtherSave().gohanHave.fill(10);
    CafeSave().SetNewFood(c.out);
    CafeSave().system[KivoCafeSaveData::FoodUseCount] -= c.stepsEaten;
    Cafe().SetMessageSelectGohanChange(c.chosen, {});
    ASSERT_TRUE(Play("tap \"Yes\"\nwait 0.3"));
    Saves().LoadShared();
    EXPECT_EQ(CafeSave().GetFoodID(), c.chosen);
    EXPECT_TRUE(CafeSave().IsFoodPercentMax());
    EXPECT_EQ(OtherSave().GetGohanHave(c.out), c.outStock);
    EXPECT_EQ(OtherSave().GetGohanHave(c.chosen), c.chosenStock);
  }
}

TEST_F(CafeScreenTest, BrowsingFromTheDishReachesAFoodThatHasRunOut) {
  SavedGame save;
  save.Shared().gohanHave.fill(0);
  // Marks the last food as obtained while its stock is zero, so that browsing still offers it.
  save.Shared().GetFlagOn(eGetFlagList::Gohan, kLiveGohanCount - 1);
  save.Write();
  EnterCafe();
  TapSlot(CafeData::kFoodSlot);
  // One press to the left is enough to reach the last food. Confirming it is refused, and the dish
  // keeps its staple.
  ASSERT_TRUE(Play(R"(until "Do you want to renew"
                      tap /CanvasSystem/PanelGohanSelect/ImageWindow/PanelLR/ButtonL
                      tap "Yes"
                      until "You don't have")"));
  EXPECT_TRUE(Sees(DataSet::GetGoodsName(DataSet::Gohan[kLiveGohanCount - 1])));
  EXPECT_EQ(CafeSave().GetFoodID(), kStapleGohanID);
}

TEST_F(CafeScreenTest, ABirdBringsItsCardAndThenASecret) {
  SavedGame().SeatBand().Write();
  EnterCafe();
  for (const auto& [message, dialog] :
       {std::pair{"trying to offer", "Got a business card"}, {"trying to tell", "Added information"}}) {
    const int stage = CafeSave().kivoStateData[2].techoCollection;
    CafeSave().SetCollectionKivoIDIndex(2);
    Away(1);
    WaitForCafe();
    Wait(1.5);
    Tap(kSky);
    // Leaves straight after the first tap. The reveal must be waiting for a tap again afterwards,
    // and must not have been used up.
    Away(1);
    Wait(1);
    ASSERT_EQ(CafeState(), State::RevealWaitForTap);
    EXPECT_TRUE(Sees(message));
    Tap(kSky);
    // The dialog follows the tap with a delay: it is not open after 1.9 seconds and is there by
    // 2.3.
    Wait(1.9);
    EXPECT_FALSE(Screens().isCanvasSystemActive());
    Wait(0.4);
    EXPECT_TRUE(Sees(dialog));
    ASSERT_TRUE(Play("tap \"OK\"\nwait 0.3"));
    Saves().LoadShared();
    // Each pass raises the bird's stage by exactly one, so the first brings the card and the
    // second the secret. Clearing the index keeps the same reveal from coming back.
    EXPECT_EQ(CafeSave().kivoStateData[2].techoCollection, stage + 1);
    EXPECT_EQ(CafeSave().GetCollectionKivoIDIndex(), KivoCafeSaveData::kNone);
  }

  CafeSave().SetCollectionKivoIDIndex(kCharaCount - 1);  // not here
  ComeBackAfter(1);
  EXPECT_EQ(CafeState(), State::TopIdle);
  // A bird that is absent gets no reveal, and its index is cleared rather than kept for a later
  // visit.
  EXPECT_EQ(CafeSave().GetCollectionKivoIDIndex(), KivoCafeSaveData::kNone);
}

}  // namespace
}  // namespace Qb::Kivo
