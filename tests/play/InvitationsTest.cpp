// Making, sharing, listing and receiving invitations.
#include "framework/save/DataFiles.h"
#include "game/photo/PhotoManager.h"
#include "platform/Address.h"
#include "support/InvitationTest.h"
#include "ui/buttons/ButtonEtcAnimation.h"

namespace Qb::Kivo {
namespace {

using Screen = CanvasSyoutai::State;
constexpr char kConfirmation[] = "Do you want to share the square?";
constexpr char kCreateButton[] = "/CanvasSyoutai/PanelEnsouTop/PanelButtons/ButtonCreate";

class InvitationPlay : public fixture::InvitationTest {
 protected:
  static Screen State() { return Invitations().GetCanvasState<Screen>(); }
  static Node& MadeRow(int row) { return *Invitations().scScrollListSyoutaiCreateData->GetContentsList(row); }
  static std::filesystem::path TemporaryPicture() { return Util::GetDataFileName("kivoraTemp", ".png", true); }
  // The expected text of a shared invitation: its link, an empty line and the footer in the
  // current language.
  static std::string ShareText(const Bytes& entry) {
    return Util::ConvertToUrlString(entry) + "\n\n" + SystemText(TextId::kShareFooter);
  }

  Bytes InvitationFile() const { return FileBytes(DataFile("invitationPackFile.sav")); }

  // Starts from the top of the invitations and returns when the rendered square is on offer. Both
  // the state and the fade are awaited, because the state alone may change while the screen is
  // still dark.
  void OfferSquare() {
    Choose({"Share current square"});
    ASSERT_TRUE(StepUntil([] { return State() == Screen::SquareSharing && ScreenFade().isFadeIn(); }));
    Wait(0.3);
  }
};

TEST_F(InvitationPlay, ASquareIsStoredAndSharedAndItsWindowsOutlastATripToAnotherApp) {
  support::SavedGame().SeatBand().Write();
  EnterCafe();
  OpenInvitations();
  OfferSquare();
  Choose({"No"});
  EXPECT_EQ(State(), Screen::TopIdle);
  // 24 bytes is the file without any invitation, the size it also returns to once the last one is
  // deleted. Answering No must store nothing.
  EXPECT_EQ(InvitationFile().size(), 24u);

  OfferSquare();
  Choose({"Yes"});
  const Bytes file = InvitationFile();
  ASSERT_EQ(file.size(), 650u);
  EXPECT_EQ(Bytes(file.begin() + 20, file.begin() + 24), (Bytes{0, 0, 0, 0x0E}));
  EXPECT_EQ(ReadPngSize(FileBytes(TemporaryPicture())), (PixelSize{1024, 1024}));

  // The trip happens while the sharing window is open, and the next choices carry on in that same
  // window.
  Away(30);
  // Ticks the box in the notice before OK. The second half of the test starts the café again to
  // see that the tick was saved.
  Choose({"Share", "/CanvasSystem/PanelWindow/ImageWindow/PanelCheckBox/ButtonCheckBox", "OK"});
  EXPECT_EQ(player->Clipboard(), ShareText(*Entries(kMade).back()));
  EXPECT_EQ(State(), Screen::TopIdle);
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());

  EnterCafe();
  OpenInvitations();
  Choose({"Made"});
  TapNode(MadeRow(0));
  Choose({"Share"});
  EXPECT_FALSE(Sees("Do not show"));
  EXPECT_TRUE(Sees("Post")) << "without the notice the window stays open";
}

TEST_F(InvitationPlay, APictureThatCannotBeWrittenOrRenderedEndsTheFlowWithNothingStored) {
  support::SavedGame().SeatBand().Write();
  EnterCafe();
  OpenInvitations();
  // A folder with something in it takes the place of the picture, so no file can be written under
  // that name.
  std::filesystem::create_directories(TemporaryPicture() / "in the way");
  OfferSquare();
  EXPECT_FALSE(Sees(kConfirmation));
  EXPECT_TRUE(SeesText(TextId::kSaveFailedNoStorageAccess));
  GoBack();
  EXPECT_EQ(State(), Screen::TopIdle);
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());

  // Without the capture script no picture ever comes. The flow must still be rendering after 50
  // and be back at the top within 15 more, so it gives up by itself between 50 and 65.
  PhotoManager::Instance()->SetPhotoCameraCaptureSupportScript(nullptr);
  Choose({"Share current square"});
  Wait(50);
  EXPECT_EQ(State(), Screen::SquareRendering);
  ASSERT_TRUE(StepUntil([] { return State() == Screen::TopIdle && ScreenFade().isFadeIn(); }, 15));
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());
  EXPECT_TRUE(Entries(kMade).empty());
}

TEST_F(InvitationPlay, APostLeavesTheWindowOpenUnlessThereIsNowhereToPost) {
  support::SavedGame().SeatBand().Write();
  for (const bool canPost : {true, false}) {
    // The second round has no page to post to. The saved game carries over, which is why two
    // invitations are counted after the loop.
    if (!canPost) options.settings.pages.post.clear();
    EnterCafe();
    OpenInvitations();
    OfferSquare();
    Choose({"Yes", "Post"});
    EXPECT_EQ(device->OpenedUrls().size(), canPost ? 1u : 0u);
    EXPECT_EQ(Sees("Twitter was not found."), !canPost);
    // Posting does not end the sharing, whether or not a page was opened. It takes GoBack to
    // return to the top.
    EXPECT_EQ(State(), Screen::SquareSharing);
    GoBack();
    EXPECT_EQ(State(), Screen::TopIdle);
  }
  EXPECT_EQ(Entries(kMade).size(), 2u);
}

TEST_F(InvitationPlay, RowsKeepTheirOwnInvitationsAfterOthersAreDeleted) {
  support::SavedGame save;
  save.SeatBand().AddInvitations(kMade).AddInvitations(kMade, 1, 33).AddInvitations(kMade, 1, kPartyStage);
  save.Write();
  EnterCafe();
  // Entries are kept oldest first while the rows show the newest first, so row 0 is before[2] and
  // row 2 is before[0].
  const std::vector<InvitationBytes> before = Entries(kMade);
  OpenInvitations();
  Choose({"Made"});
  const auto remove = [&](int row) {
    TapNode(MadeRow(row).At("ButtonCloseMini"));
    Choose({"Yes"});
  };

  // Deleting the oldest must not shift the others: row 0 still shares before[2]. With that gone
  // too, only before[1] is left, and its row is still number 1.
  remove(2);
  TapNode(MadeRow(0));
  Choose({"Share", "OK"});
  EXPECT_EQ(player->Clipboard(), ShareText(*before[2]));
  remove(0);
  EXPECT_EQ(Entries(kMade), std::vector{before[1]});

  // The photo of a tapped row is still on its way when the row goes.
  MadeRow(1).At<ScrollRectPlusContentsCallBack>().OnButton();
  // One step lets the request for the photo begin but not finish. The close button is then pressed
  // directly, so that the row goes while the photo is pending.
  Step();
  MadeRow(1).At<ButtonEtcAnimation>("ButtonCloseMini").ButtonProc();
  Choose({"Yes"});
  Wait(1);
  EXPECT_FALSE(Screens().isCanvasSystemActive());
  EXPECT_TRUE(Sees("No invitation yet."));
  EXPECT_EQ(InvitationFile().size(), 24u);
}

TEST_F(InvitationPlay, AConcertCostsItsStageAndIsPaidOnlyOnceConfirmed) {
  // 19 is one short of the 20 that the Japanese stage costs, so the first attempt is refused and
  // one more feather makes it just enough.
  support::SavedGame().SeatBand().SetPoints(0, 19).Write();
  EnterCafe();
  OpenInvitations();
  Choose({"Choose a nice stage", "Stage change"});
  EXPECT_TRUE(Sees("Party style") && Sees("+15"));
  Choose({"Japanese style", "Yes", kCreateButton});
  EXPECT_TRUE(Sees("Not enough feathers."));
  GoBack();

  OtherSave().PointAdd(PointType::kRainbow, 1);
  Choose({kCreateButton, "No"});
  // No leaves all 20 feathers and stores nothing. The price is taken only after Yes, and the
  // balance of 0 is read after a new start, so it was saved as well.
  EXPECT_EQ(RainbowFeathers(), 20);
  EXPECT_TRUE(Entries(kMade).empty());
  Choose({kCreateButton, "Yes"});
  GoBack();
  GoBack();
  WaitForCafe();
  // The chosen stage belongs to the invitation alone: the café keeps its background 0 while the
  // stored copy has 33. The copy also keeps the bird in the first seat but none of the goods.
  EXPECT_EQ(Scene().bgID, 0);
  EXPECT_EQ(CafeState(), CanvasMain::State::TopIdle);

  EnterCafe();
  EXPECT_EQ(RainbowFeathers(), 0);
  ASSERT_EQ(Entries(kMade).size(), 1u);
  const auto stored = CafeData::CreateCafeDataFromBytes(*Entries(kMade)[0]);
  EXPECT_EQ(stored->bgID, 33);
  EXPECT_EQ(stored->charaList[kFirstSeat].ID, 0);
  for (const CafeData::Data& goods : stored->goodsList) EXPECT_EQ(goods.ID, CafeData::kEmpty);
}

TEST_F(InvitationPlay, AConcertNeedsBirdsAndAPhoto) {
  support::SavedGame().SetPoints(0, 20).Write();
  EnterCafe();
  OpenInvitations();
  Choose({"Choose a nice stage"});
  EXPECT_TRUE(Sees("there are no members in the square"));
  GoBack();
  EXPECT_EQ(State(), Screen::TopIdle);

  Restart();
  support::SavedGame().SeatBand().SetPoints(0, 20).Write();
  EnterCafe();
  OpenInvitations();
  Choose({"Choose a nice stage"});
  // With a band seated the flow gets as far as the photo, and when that fails it must fall back
  // from ConcertSharing to ConcertIdle.
  ExpectOfferGivenUp(kCreateButton, Invitations(), Screen::ConcertSharing, Screen::ConcertIdle);
}

TEST_F(InvitationPlay, OnlyTheRowTappedLastKeepsAFullSizePhoto) {
  support::SavedGame().SeatBand().AddInvitations(kReceived).AddInvitations(kReceived, 1, kPartyStage).Write();
  EnterCafe();
  OpenReceived();
  Wait(2);
  for (const int row : {0, 1}) {
    TapReceived(row);
    Choose({"No"});
  }
  // Both rows were opened and declined, yet one photo remains: opening the second row must let go
  // of the first one's.
  EXPECT_EQ(PhotoManager::Instance()->photoDataList.size(), 1u);
}

TEST_F(InvitationPlay, APhotoInterruptedByAReturnFromTheBackgroundStartsNothing) {
  support::SavedGame().SeatBand().SetPoints(0, 20).Write();
  EnterCafe();
  OpenInvitations();
  Choose({"Choose a nice stage"});
  player->TapNode(kCreateButton);
  // Waits for the state only and not for the offer, so that the trip away falls while the photo is
  // still being made.
  ASSERT_TRUE(StepUntil([] { return State() == Screen::ConcertSharing; }));
  Away(5);
  WaitForCafe();
  EXPECT_FALSE(Screens().isCanvasSystemActive());
  EXPECT_FALSE(Screens().GetSuspendResumeSkip());
}

TEST_F(InvitationPlay, WhatOnePlayerSharesOpensForAnotherInEitherFormAtLaunchOrLater) {
  support::SavedGame().SeatBand().SetPoints(0, 20).Write();
  // The copy is taken before anything is shared, so the friend has the same café but no
  // invitations, and whatever turns up there came through the link.
  std::filesystem::copy(options.folders.data, folder / "friend", std::filesystem::copy_options::recursive);
  EnterCafe();
  OpenInvitations();
  Choose({"Choose a nice stage", kCreateButton, "Yes", "Share", "OK"});
  const std::string message = player->Clipboard();
  const Bytes made = *Entries(kMade).at(0);

  // At launch the whole message is handed over, footer included. The later delivery passes only
  // the link found in it, and both must give the same bytes.
  options.launchLink = message;
  LaunchProfile("friend");
  EnterCafe();
  EXPECT_TRUE(Sees("Invitation received. "));
  Wait(0.3);
  GoBack();
  // Closing the notice does not count as having looked. The flag stays up until the received list
  // is opened.
  EXPECT_TRUE(Screens().addDeepLingInfomationFlag);
  OpenInvitations();
  Choose({"Received"});
  EXPECT_TRUE(Sees("Party style"));
  EXPECT_FALSE(Screens().addDeepLingInfomationFlag);

  player->OpenLink(platform::FindInvitationLink(message).value());
  Step(2);
  // The same invitation arriving twice makes two rows, as entries are not compared with those
  // already there.
  EXPECT_EQ(Invitations().scScrollListSyoutaiPresentData->GetContentsCount(), 2);
  for (const InvitationBytes& entry : Entries(kReceived)) EXPECT_EQ(*entry, made);
}

TEST_F(InvitationPlay, EntriesThatCannotBeShownGetNoRowAndPreviewsLeaveTheCache) {
  support::SavedGame save;
  save.SeatBand().AddInvitations(kReceived);
  CafeData forged = *CafeData::CreateCafeDataFromBytes(save.Invitation());
  forged.charaList[kFirstSeat].ID = 99;
  const Bytes unknownBird = CafeData::CreateBytesFromCafeData(forged);
  Bytes newer = save.Invitation();
  ++newer[3];
  // The three entries that cannot be shown go between two good ones: a bird with the unknown ID
  // 99, a copy with one byte raised, and three loose bytes. The good ones are then at 0 and 4.
  for (const Bytes& entry : {unknownBird, newer, Bytes{1, 2, 3}}) save.invitations.AddURLData(kReceived, entry);
  save.AddInvitations(kReceived, 1, kPartyStage).Write();

  EnterCafe();
  player->OpenLink(Util::ConvertToUrlString(unknownBird));
  OpenReceived();
  Wait(1);
  // Rows run from the newest to the oldest and hold the index of their entry. An index counted
  // from the visible rows alone would give 1 and 0 and open the wrong invitation.
  EXPECT_EQ(Invitations().scrollListSyoutaiIndexList, (std::vector{4, 0}));
  for (Node* row : Invitations().scScrollListSyoutaiPresentData->trContentsList) {
    ASSERT_TRUE(row->At("Image").IsActive());
    // The rows must show small previews, under 512 wide, and none of the full photos may stay
    // behind in the cache.
    EXPECT_LT(row->At<Image>("Image").NativeSize().x, 512);
  }
  EXPECT_TRUE(PhotoManager::Instance()->photoDataList.empty());
}

TEST_F(InvitationPlay, AFullListKeepsALinkThatComesDuringTheDeleteQuestionAndPreviewsWhatIsInView) {
  support::SavedGame save;
  save.SeatBand().AddInvitations(kReceived, PhotoInvitationManager::invitationMax).Write();
  const Bytes newcomer = save.Invitation(kPartyStage);
  EnterCafe();
  OpenReceived();
  TapNode(Invitations().scScrollListSyoutaiPresentData->GetContentsList(0)->At("ButtonCloseMini"));
  // The list is at its maximum when the link comes, and the question about row 0 is still open.
  // Once Yes has made room, the newcomer must be stored last and have a row.
  player->OpenLink(Util::ConvertToUrlString(newcomer));
  Choose({"Yes"});
  EXPECT_EQ(*Entries(kReceived).back(), newcomer);
  EXPECT_TRUE(Sees("Party style"));

  // Pictures are made where the list stands, not from its top on.
  ScrollRectPlus& list = *Invitations().scScrollListSyoutaiPresentData;
  list.resetLastAddScrollPos();
  // The last row gets its picture within 2 while row 50 still has none. Working down from the top
  // would have reached row 50 first.
  EXPECT_TRUE(StepUntil([&] { return list.trContentsList.back()->At("Image").IsActive(); }, 2));
  EXPECT_FALSE(list.GetContentsList(50)->At("Image").IsActive());
}

}  // namespace
}  // namespace Qb::Kivo
