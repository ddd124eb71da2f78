#include <fmt/format.h>

#include <iostream>

#include "app/Game.h"
#include "bench/Bench.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "framework/fade/FadeManager.h"
#include "platform/Files.h"
#include "screens/controller/CanvasController.h"
#include "screens/invitations/CanvasSyoutai.h"
#include "support/TourGame.h"

namespace bench {
namespace {

using namespace Qb::Kivo;

// The slowest frame outside a fade, with what it was doing, so that a slower one names itself.
struct WorstFrame {
  double seconds = 0;
  Engine::UpdateCost cost;
  int64_t frame = 0;
  std::string step;     // of the tour
  std::string screens;  // those switched on
  uint64_t filesWritten = 0;

  std::string Describe() const {
    return fmt::format(
        "worst frame {} at {} (screens {}): {:.2f} ms, {:.2f} ms on the processor, {} waits, {} preemptions, {} files "
        "written",
        frame, step, screens.empty() ? "none" : screens, seconds * 1000, cost.processorSeconds * 1000, cost.waits,
        cost.preemptions, filesWritten);
  }
};

std::string ScreensOn() {
  std::string names;
  for (const CanvasBase* screen : CanvasController::Instance()->scCanvasList) {
    if (screen && screen->GetCanvasEnableFlag()) names += (names.empty() ? "" : ", ") + screen->GetNode().name;
  }
  return names;
}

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

  rig.runner.MeasureUpdateCosts();
  WorstFrame worst;
  std::string step;
  uint64_t filesWritten = platform::FilesWritten();
  rig.player.afterFrame = [&] {
    const FadeManager& fade = *FadeManager::Instance();
    const uint64_t written = std::exchange(filesWritten, platform::FilesWritten());
    if (fade.isFadeIn() && !fade.isNowFadeProc() && rig.runner.UpdateSeconds() > worst.seconds) {
      worst = {rig.runner.UpdateSeconds(), rig.runner.LastUpdateCost(), Time::Frame(), step, ScreensOn(),
               filesWritten - written};
    }
    // In a live game the frames go on meanwhile.
    Assets::Current().WaitForBackground();
    // What a player has seen is in graphics memory.
    constexpr int kFramesBetweenPictures = 20;
    if (Time::Frame() % kFramesBetweenPictures == 0) {
      rig.runner.GetRenderer().DrawAndWait(rig.runner.GetWorld(), {Screen::kWidth, Screen::kHeight});
    }
  };
  rig.PlayEachLine("steps/tour.play", [&](int number, std::string_view line) {
    step = fmt::format("steps/tour.play line {}: {}", number, line);
  });
  step = "opening the received invitations";
  OpenReceivedList(rig);
  step = "scrolling through the received invitations";
  ScrollThroughReceivedList(rig);
  step = "opening the first invitation";
  OpenFirstInvitation(rig);
  step = "the concert";
  rig.player.Wait(kConcertSeconds);
  Print("worst_frame_ms", worst.seconds * 1000);
  Note(worst.Describe());
  Print("peak_rss_mb", PeakResidentMegabytes());
}

}  // namespace bench
