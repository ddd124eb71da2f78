// The whole game, with the ways into the invitation screen and into a concert.
#pragma once

#include "engine/text/RichText.h"
#include "game/photo/PhotoManager.h"
#include "platform/Files.h"
#include "screens/concert/CanvasEnsou.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "support/CafeTest.h"

namespace Qb::Kivo::fixture {

class InvitationTest : public CafeTest {
 protected:
  static constexpr int kMade = PhotoInvitationManager::InvitationTypeCreate;
  static constexpr int kReceived = PhotoInvitationManager::InvitationTypePresent;
  static constexpr int kPartyStage = 31;

  static CanvasSyoutai& Invitations() { return *Screens().GetCanvas<CanvasSyoutai>(eCanvasType::Syoutai); }
  static CanvasEnsou& Concert() { return *Screens().GetCanvas<CanvasEnsou>(eCanvasType::Ensou); }
  static const std::vector<InvitationBytes>& Entries(int list) {
    return PhotoInvitationManager::Instance()->GetInvitationPack(list).urlDataList;
  }

  bool SeesText(int id) const { return Sees(StripTags(SystemText(id))); }

  // With no photo ever rendered, the tap leads to a wait of a minute that ends without a word, a price or an entry.
  template <class State>
  void ExpectOfferGivenUp(std::string_view button, const CanvasBase& screen, State waiting, State idle) {
    const int balance = RainbowFeathers();
    PhotoManager::Instance()->SetPhotoCameraCaptureSupportScript(nullptr);
    Choose({button});
    Wait(59);
    EXPECT_EQ(screen.GetCanvasState<State>(), waiting);
    Wait(1);
    EXPECT_EQ(screen.GetCanvasState<State>(), idle);
    EXPECT_FALSE(Screens().isCanvasSystemActive());
    EXPECT_EQ(RainbowFeathers(), balance);
    EXPECT_TRUE(Entries(kMade).empty());
  }

  Bytes FileBytes(const std::filesystem::path& path) const { return platform::ReadFile(path).bytes; }

  void TapNode(const Node& node) {
    const auto corners = node.WorldCorners();
    Tap(Cafe().cameraCanvasMain->WorldToScreen((corners[0] + corners[2]) / 2.f));
    Wait(0.3);
  }

  void OpenInvitations() { OpenFromMenu("Invitations"); }
  void OpenReceived() { TapNode(Cafe().canvasPanelTop.goCanvas->At("PanelButtons/ButtonSyoutai")); }
  void TapReceived(int row) { TapNode(*Invitations().scScrollListSyoutaiPresentData->GetContentsList(row)); }

  void WaitForConcert(CanvasEnsou::State state) {
    ASSERT_TRUE(StepUntil([=] { return Concert().GetCanvasState<CanvasEnsou::State>() == state; }, 30));
  }
  // From the café into the newest received invitation.
  void VisitConcert() {
    OpenReceived();
    TapReceived(0);
    Choose({"Yes"});
    WaitForConcert(CanvasEnsou::State::TopIdle);
  }
};

}  // namespace Qb::Kivo::fixture
