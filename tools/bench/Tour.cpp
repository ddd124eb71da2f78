#include "app/Game.h"
#include "bench/Bench.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "framework/fade/FadeManager.h"
#include "support/TourGame.h"

namespace bench {

void MeasureTour() {
  using namespace Qb::Kivo;
  constexpr int kFullList = 100;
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
  Print("worst_frame_ms", worst * 1000);
  Print("peak_rss_mb", PeakResidentMegabytes());
}

}  // namespace bench
