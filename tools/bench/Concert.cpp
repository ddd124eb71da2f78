/*
 * Measures a concert with all effects on, as a ratio to the floor frame and as the time of a step
 * alone. The save is written once the Rig has its folder and before StartGame, then the play goes
 * through the received list to the invitation.
 */
#include "app/Game.h"
#include "bench/Bench.h"
#include "data/DataSet.h"
#include "engine/render/Renderer.h"
#include "game/cafe/CafeController.h"
#include "support/SavedGame.h"

namespace bench {
namespace {

using namespace Qb::Kivo;

constexpr int kStagePlace = 31;
constexpr int kFramesUntilConfettiFillsTheView = 13 * 60;
constexpr int kMeasuredFrames = 300;

// A received invitation to five birds under every effect there is.
void WriteBusiestConcert() {
  fixture::SavedGame save;
  CafeData cafe = *CafeData::CreateCafeDataFromBytes(save.SeatBand().Invitation(kStagePlace));
  cafe.effectList.clear();
  // The list is cleared first, so each effect appears exactly once.
  for (int effect = 0; effect < DataSet::GetEffectCount(); ++effect) cafe.effectList.push_back({.ID = effect});
  save.invitations.AddURLData(PhotoInvitationManager::InvitationTypePresent, CafeData::CreateBytesFromCafeData(cafe));
  save.Write();
}

}  // namespace

void MeasureConcert() {
  Rig rig;
  World& world = rig.runner.GetWorld();
  WriteBusiestConcert();
  StartGame(rig.runner);
  rig.Play("include steps/title.play");
  OpenReceivedList(rig);
  OpenFirstInvitation(rig);
  rig.player.WaitForText("Start a session");
  rig.player.Step(kFramesUntilConfettiFillsTheView);
  // Without this check, a concert that lost some effects would pass for a faster one.
  if (std::ssize(CafeController::Instance()->GetNowCafeData()->effectList) != DataSet::GetEffectCount()) {
    throw std::runtime_error("the concert does not show every effect");
  }

  // Frame and floor take turns, so that other work on the machine weighs on both alike.
  constexpr PixelSize kSize{Screen::kWidth, Screen::kHeight};
  Renderer& renderer = rig.runner.GetRenderer();
  std::vector<double> ratios(kMeasuredFrames);
  // Each ratio sets a step and its drawing against the floor frame right after it: 6 ms over 2 ms
  // gives 3.
  for (double& ratio : ratios) {
    ratio = Milliseconds([&] {
      rig.runner.Step();
      renderer.DrawAndWait(world, kSize);
    });
    ratio /= Milliseconds([&] { renderer.DrawFloorAndWait(kSize); });
  }
  std::ranges::sort(ratios);
  Print("frame_vs_floor", ratios[ratios.size() / 2]);
  // Nothing is drawn here, and the concert plays on for 301 more steps, the first of them untimed.
  Print("step_ms", MedianMilliseconds(kMeasuredFrames, [&] { rig.runner.Step(); }));
}

}  // namespace bench
