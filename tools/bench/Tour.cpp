#include "app/Game.h"
#include "bench/Bench.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "framework/fade/FadeManager.h"
#include "screens/controller/CanvasController.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "support/TourGame.h"

namespace bench {
namespace {

using namespace Qb::Kivo;

// Drags the open list to its end, slowly enough for every row to get its picture.
void ScrollThroughReceivedList(Rig& rig) {
  constexpr int kMostDrags = 200;
  const auto& screen = *CanvasController::Instance()->GetCanvas<CanvasSyoutai>(eCanvasType::Syoutai);
  const auto& rows = screen.scScrollListSyoutaiPresentData->trContentsList;
  const auto hasPicture = [](const Node* row) { return row->At("Image").IsActive(); };
  for (int drags = 0; !std::ranges::all_of(rows, hasPicture); ++drags) {
    if (drags == kMostDrags) throw std::runtime_error("some invitations never got their picture");
    rig.Play("press 540 1500\nmove 540 400 0.3\nwait 0.7\nrelease");
  }
}

}  // namespace

void OpenReceivedList(Rig& rig) {
  rig.Play(R"(tap /CanvasMain/PanelTop/ButtonMenu
              tap /CanvasMenu/PanelWindow/ImageWindow/PanelButtons/ButtonSyoutai
              tap "Received"
              wait 1)");
}

void OpenFirstInvitation(Rig& rig) {
  rig.Play(R"(tap /CanvasSyoutai/PanelPresent/ScrollView/Viewport/Content/Row
              tap "Yes")");
}

void MeasureTour() {
  constexpr int kFullList = 100;
  constexpr double kConcertSeconds = 8;
  Rig rig;
  fixture::WriteTourGame(kFullList);
  StartGame(rig.runner);
  rig.Play("include steps/title.play\nwait 3");

  double worst = 0;
  rig.player.afterFrame = [&] {
    const FadeManager& fade = *FadeManager::Instance();
    if (fade.isFadeIn() && !fade.isNowFadeProc()) worst = std::max(worst, rig.runner.UpdateSeconds());
    // In a live game the frames go on meanwhile.
    Assets::Current().WaitForBackground();
    // What a player has seen is in graphics memory.
    constexpr int kFramesBetweenPictures = 20;
    if (Time::Frame() % kFramesBetweenPictures == 0) {
      rig.runner.GetRenderer().DrawAndWait(rig.runner.GetWorld(), {Screen::kWidth, Screen::kHeight});
    }
  };
  rig.Play("include steps/tour.play");
  OpenReceivedList(rig);
  ScrollThroughReceivedList(rig);
  OpenFirstInvitation(rig);
  rig.player.Wait(kConcertSeconds);
  Print("worst_frame_ms", worst * 1000);
  Print("peak_rss_mb", PeakResidentMegabytes());
}

}  // namespace bench
