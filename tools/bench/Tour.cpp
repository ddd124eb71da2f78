#include <fmt/format.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "app/Game.h"
#include "bench/Bench.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "framework/fade/FadeManager.h"
#include "framework/save/DataFiles.h"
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
  Util::WriteWaits savesWaitedFor;

  std::string Describe() const {
    const std::string waited =
        savesWaitedFor.files.empty()
            ? "no save"
            : fmt::format("{:.2f} ms for the saves of {}", savesWaitedFor.seconds * 1000, savesWaitedFor.files);
    return fmt::format(
        "worst frame {} at {} (screens {}): {:.2f} ms, {:.2f} ms on the processor, {} waits, {} preemptions, {} files "
        "written, waited {}",
        frame, step, screens.empty() ? "none" : screens, seconds * 1000, cost.processorSeconds * 1000, cost.waits,
        cost.preemptions, filesWritten, waited);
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

  // As a live game runs: the frames come at their pace while pictures, sounds and saves take the time they take beside
  // them, and a frame that has to wait for one, as a file's write waits for a save under way, is timed with that wait.
  Assets::Current().SetLockstep(false);
  rig.runner.MeasureUpdateCosts();
  WorstFrame worst;
  WorstFrame worstWaiting;  // of those that waited for a save
  std::string step;
  uint64_t filesWritten = platform::FilesWritten();
  Util::TakeWaitsForWritesBeside();
  const auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(World::kStepSeconds));
  auto frameDue = std::chrono::steady_clock::now();
  rig.player.afterFrame = [&] {
    const FadeManager& fade = *FadeManager::Instance();
    const uint64_t written = std::exchange(filesWritten, platform::FilesWritten());
    const Util::WriteWaits waited = Util::TakeWaitsForWritesBeside();
    const bool shown = fade.isFadeIn() && !fade.isNowFadeProc();
    const WorstFrame frame{rig.runner.UpdateSeconds(),
                           rig.runner.LastUpdateCost(),
                           Time::Frame(),
                           step,
                           "",
                           filesWritten - written,
                           waited};
    if (shown && frame.seconds > worst.seconds) (worst = frame).screens = ScreensOn();
    if (shown && waited.seconds > 0 && frame.seconds > worstWaiting.seconds)
      (worstWaiting = frame).screens = ScreensOn();
    // A frame that ran late takes the next one at once, as the game's loop does, without racing to catch up.
    frameDue = std::max(frameDue + frameTime, std::chrono::steady_clock::now() - 4 * frameTime);
    std::this_thread::sleep_until(frameDue);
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
  if (worstWaiting.frame != 0) Note("of the frames that waited for a save, the " + worstWaiting.Describe());
  Print("peak_rss_mb", PeakResidentMegabytes());
}

}  // namespace bench
