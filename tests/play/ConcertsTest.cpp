// Going to the concert of a received invitation, and joining in with a session.
#include <fmt/format.h>

#include "framework/camera/MoveCamera.h"
#include "game/music/CafeMusicPlayer.h"
#include "game/photo/PhotoManager.h"
#include "screens/concert/CanvasEnsouOpening.h"
#include "support/InvitationTest.h"

namespace Qb::Kivo {
namespace {

using Screen = CanvasEnsou::State;

// Steps shared by the concert tests. Price and OfferedBirds read the session editor, so a session
// has to be started first, and OfferedBirds reads the list of members.
class ConcertPlay : public fixture::InvitationTest {
 protected:
  static CanvasEnsouOpening& Opening() { return static_cast<CanvasEnsouOpening&>(*Screens().scCanvasEnsouOpening); }
  static std::string Price() {
    return Concert().canvasPanelWindow.goCanvas->At<Label>("PanelMain/Button (2)/ImagePrice/TextNum").Text();
  }
  static std::vector<int> OfferedBirds() {
    const ScrollRectPlus& list = *Concert().scScrollListCharaChangeData;
    std::vector<int> birds;
    for (int row = 0; row < list.GetContentsCount(); ++row) birds.push_back(list.GetContentsCallBackValue(row)->at(1));
    return birds;
  }

  void Leave() {
    GoBack();
    Choose({"Yes"});
    WaitForCafe();
  }
  void StartSession() {
    Choose({"Start a session"});
    WaitForConcert(Screen::EditorIdle);
    // Far enough out to have every seat in view.
    Cafe().scMapMoveCamera->SetZoom(CanvasMain::ZoomRateMin);
  }
  // Ends wherever the tap leads: to the choice of a seat, to a question about a bird that was
  // already called, or to a message. It therefore waits for no state.
  void TapBird(int bird) { Choose({"Call members", DataSet::GetCharaName(bird)}); }
  // Starts and ends in the idle editor, so calls can follow one another.
  void Call(int bird, int seat) {
    TapBird(bird);
    TapSlot(seat);
    WaitForConcert(Screen::EditorIdle);
  }
};

TEST_F(ConcertPlay, TheMusicStartsASecondAfterTheCurtainAndLeavingRestoresTheOwnCafe) {
  support::SavedGame().SeatBand().AddInvitations(kReceived, 1, kPartyStage).Write();
  EnterCafe();
  OpenReceived();
  TapReceived(0);
  Choose({"Yes"});
  EXPECT_TRUE(PhotoManager::Instance()->photoDataList.empty());
  WaitForConcert(Screen::OpeningPlaying);
  const AudioSource& base = *CafeMusicPlayer::Instance()->audioSourceBGM;
  // Measures by the device's clock from the moment of the call. The second use below thus counts
  // from the end of the opening, not from its start.
  const auto secondsUntil = [&](const std::function<bool()>& condition) {
    const int64_t from = DeviceClock().NowMs();
    EXPECT_TRUE(StepUntil(condition));
    return (DeviceClock().NowMs() - from) / 1000.0;
  };
  EXPECT_NEAR(secondsUntil([] { return Opening().isOpeningEnd(); }), 3, 0.1);
  EXPECT_NEAR(secondsUntil([&] { return base.PlaybackTime() > 0; }), 1, 0.06);
  WaitForConcert(Screen::TopIdle);
  EXPECT_FALSE(Opening().goOpeningObject);

  Away(600);
  // Zoom and position are changed so that leaving has something to restore. The check for a
  // position other than zero makes sure that the drag took effect.
  Wheel(3);
  Drag({540, 900}, {200, 1200});
  Wait(1);
  EXPECT_EQ(Scene().bgID, kPartyStage);
  EXPECT_NE(Vec2(Cafe().trTrackingTarget->LocalPosition()), Vec2(0));
  Leave();
  EXPECT_EQ(Scene().bgID, 0);
  EXPECT_EQ(Vec2(Cafe().trTrackingTarget->LocalPosition()), Vec2(0));
  EXPECT_EQ(Cafe().scMapMoveCamera->ZoomRate, 1);
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());
}

TEST_F(ConcertPlay, ThreeVisitsADayAreFreeAndThenEachCostsFive) {
  support::SavedGame().SeatBand().SetPoints(0, 9).AddInvitations(kReceived).Write();
  const auto ask = [&] {
    EnterCafe();
    OpenReceived();
    TapReceived(0);
  };
  // The first three rounds are free and show how many are left. The fourth shows no count and
  // takes 5 of the 9 feathers.
  for (const int left : {3, 2, 1, 0}) {
    ask();
    EXPECT_EQ(Sees(fmt::format("({} left)", left)), left > 0);
    Choose({"Yes"});
    WaitForConcert(Screen::TopIdle);
    EXPECT_EQ(RainbowFeathers(), left > 0 ? 9 : 4);
  }
  // The 4 feathers left are fewer than 5, so the visit is refused and nothing is taken.
  ask();
  Choose({"Yes"});
  EXPECT_TRUE(Sees("Not enough feathers."));
  EXPECT_EQ(RainbowFeathers(), 4);
}

TEST_F(ConcertPlay, ASessionIsPricedByItsChoicesAndStoredWithThem) {
  support::SavedGame save;
  save.Seat(3, 0, 4).AddInvitations(kReceived, 1, kPartyStage).Seat(4, 1, 1).SetPoints(0, 30);
  for (const int bird : {0, 4, 7}) save.Cafe().CollectioOn(bird);
  save.Write();
  EnterCafe();
  VisitConcert();
  StartSession();
  EXPECT_EQ(Price(), "5");

  Call(0, 5);
  // Bird 4 already plays at this concert and is not offered. Bird 0 stays in the list although it
  // has just been called.
  EXPECT_EQ(OfferedBirds(), (std::vector{0, 7, 1}));
  // A session costs 5 and each called member adds 6.
  EXPECT_EQ(Price(), "11");
  Call(1, 5);
  EXPECT_EQ(Price(), "11") << "the seat's earlier member has gone home";
  Call(0, 3);
  // Bird 0 takes the seat of bird 4, who belongs to the concert. Two called members make 5 + 2 * 6
  // = 17.
  EXPECT_EQ(Price(), "17");
  // Birds 0 and 1 are the two members a session may call, so a third is turned down.
  TapBird(7);
  EXPECT_TRUE(SeesText(TextId::kNoMoreMembers));
  GoBack();
  GoBack();
  // Choosing an effect again takes it back: 17 + 4 = 21, then 17 again, then 17 + 10 = 27 with the
  // other effect.
  for (const auto& [effect, price] :
       {std::pair{"Heart Crackers", "21"}, {"Heart Crackers", "17"}, {"Confetti", "27"}}) {
    Choose({"Add an effect", effect});
    WaitForConcert(Screen::EditorIdle);
    EXPECT_EQ(Price(), price);
  }

  Choose({"Make an invitation", "Yes"});
  GoBack();
  // 30 - 27 = 3. Making the invitation is what costs feathers; the choices before it only changed
  // the price.
  EXPECT_EQ(RainbowFeathers(), 3);
  EXPECT_TRUE(Screens().GetSuspendResumeSkip());
  const Bytes& stored = *Entries(kMade).at(0);
  EXPECT_EQ(Bytes(stored.begin() + 210, stored.begin() + 214), (Bytes{0, 0, 0, 1}));
  const auto session = CafeData::CreateCafeDataFromBytes(stored);
  // The stored invitation holds the session's seats, not those of the concert it was built on.
  EXPECT_EQ(session->charaList[3].ID, 0);
  EXPECT_EQ(session->charaList[5].ID, 1);

  TapBird(1);
  // Tapping a member who was already called asks whether to send it home. That lowers the price by
  // 6, from 27 to 21, still far above the 3 feathers left.
  Choose({"Yes"});
  WaitForConcert(Screen::EditorIdle);
  EXPECT_EQ(Price(), "21");
  Choose({"Make an invitation"});
  EXPECT_TRUE(Sees("Not enough feathers."));
  GoBack();
  GoBack();
  Choose({"Yes"});
  WaitForConcert(Screen::TopIdle);
  // Leaving the session brings back the concert as it was received, with bird 4 on its seat and
  // without the added effect.
  EXPECT_EQ(Scene().charaList[3].ID, 4);
  EXPECT_TRUE(Scene().effectList.empty());
}

TEST_F(ConcertPlay, ASessionWithoutMembersOrWithoutItsPhotoStaysInTheEditor) {
  // Five feathers are exactly the price of a session without additions, so a lack of feathers
  // cannot be what stops it.
  support::SavedGame().SeatBand().SetPoints(0, 5).AddInvitations(kReceived).Write();
  EnterCafe();
  VisitConcert();
  StartSession();
  Choose({"Call members"});
  EXPECT_TRUE(SeesText(TextId::kNoMembersForSession));
  GoBack();

  Choose({"Make an invitation", "No", "Make an invitation", "No"});
  // Asking twice must not pile up photos: one is held after both refusals.
  EXPECT_EQ(PhotoManager::Instance()->photoDataList.size(), 1u);
  ExpectOfferGivenUp("Make an invitation", Concert(), Screen::EditorSharing, Screen::EditorIdle);
  EXPECT_TRUE(Screens().GetSuspendResumeSkip());
}

TEST_F(ConcertPlay, OnASquareAMemberNeedsGoodsAndPlaysAndAFullCafeTakesNoEffect) {
  support::SavedGame save;
  save.Seat(3, 0, 4).Cafe().kivoStateData[4].playAnimeIndex = 1;
  // Decodes an invitation, fills its effects up to EffectMax and encodes it again. The play index
  // of bird 4 has to be set before this, since the invitation carries it to the concert.
  CafeData full = *CafeData::CreateCafeDataFromBytes(save.Invitation());
  full.effectList.assign(CafeData::EffectMax, {.ID = 1});
  save.invitations.AddURLData(kReceived, CafeData::CreateBytesFromCafeData(full));
  save.Cafe().CollectioOn(0);
  save.Write();
  EnterCafe();
  VisitConcert();
  StartSession();
  EXPECT_EQ(Scene().goodsActionBuf[3].index, 1);

  TapBird(0);
  TapSlot(5);
  // Seat 5 has no goods here, so the tap is ignored and the choice of a seat stays open.
  EXPECT_EQ(Concert().GetCanvasState<Screen>(), Screen::SeatIdle);
  TapSlot(3);
  WaitForConcert(Screen::EditorIdle);
  // The new member starts with its own animation set at index 0 instead of taking over the index 1
  // of bird 4.
  EXPECT_EQ(Scene().goodsActionBuf[3], (CafeData::AnimeSetDataBuffer{DataSet::FindAnimeSet(0, 0), 0}));
  EXPECT_TRUE(Scene().charaList[3].isPlaying());

  Choose({"Add an effect"});
  TapNode(*Concert().scScrollListAddEffectData->GetContentsList(0));
  EXPECT_EQ(Concert().GetCanvasState<Screen>(), Screen::EffectListIdle);
  // 5 for the session and 6 for the member. Neither the refused effect nor those that came with
  // the invitation are charged.
  EXPECT_EQ(Price(), "11");
}

}  // namespace
}  // namespace Qb::Kivo
