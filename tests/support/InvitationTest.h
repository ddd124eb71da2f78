// The whole game, with the ways into the invitation screen and into a concert.
#pragma once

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
  static const CafeData& Scene() { return *CafeController::Instance()->GetNowCafeData(); }
  static int Rainbows() { return OtherSave().GetPoint(PointType::kRainbow); }
  static const std::vector<InvitationBytes>& Entries(int list) {
    return PhotoInvitationManager::Instance()->GetInvitationPack(list).urlDataList;
  }

  Bytes FileBytes(const std::filesystem::path& path) const { return platform::ReadFile(path).bytes; }

  // Each tap waits for its target, and the game then gets a moment to answer.
  void TapAll(std::initializer_list<std::string_view> targets) {
    for (const std::string_view target : targets) {
      target.starts_with('/') ? player->TapNode(target) : player->TapText(target);
      Wait(0.3);
    }
  }
  void TapNode(const Node& node) {
    const auto corners = node.WorldCorners();
    Tap(Cafe().cameraCanvasMain->WorldToScreen((corners[0] + corners[2]) / 2.f));
    Wait(0.3);
  }
  void GoBack() {
    Back();
    Wait(0.3);
  }

  void OpenInvitations() { TapAll({"/CanvasMain/PanelTop/ButtonMenu", "Invitations"}); }
  void OpenReceived() { TapNode(Cafe().canvasPanelTop.goCanvas->At("PanelButtons/ButtonSyoutai")); }
  void TapReceived(int row) { TapNode(*Invitations().scScrollListSyoutaiPresentData->GetContentsList(row)); }

  void WaitForConcert(CanvasEnsou::State state) {
    ASSERT_TRUE(StepUntil([=] { return Concert().GetCanvasState<CanvasEnsou::State>() == state; }, 30));
  }
  // From the café into the newest received invitation.
  void VisitConcert() {
    OpenReceived();
    TapReceived(0);
    TapAll({"Yes"});
    WaitForConcert(CanvasEnsou::State::TopIdle);
  }
};

}  // namespace Qb::Kivo::fixture
