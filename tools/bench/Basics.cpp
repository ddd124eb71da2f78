/*
 * Times two basic figures: a floor frame, as the median of 60 on a Rig that the caller supplies,
 * and a whole launch up to the title.
 */
#include "app/Game.h"
#include "bench/Bench.h"
#include "engine/render/Renderer.h"
#include "framework/scene/UserSceneKind.h"

namespace bench {

double FloorMilliseconds(Rig& rig) {
  constexpr int kFrames = 60;
  return MedianMilliseconds(kFrames, [&] {
    rig.runner.GetRenderer().DrawFloorAndWait({engine::Screen::kWidth, engine::Screen::kHeight});
  });
}

void MeasureFloor() {
  Rig rig;
  Print("floor_ms", FloorMilliseconds(rig));
}

// The work that a launch does besides waiting for the logo.
void MeasureLaunch() {
  using namespace Qb::Kivo;
  // Runs once with no warm-up, and setting up and tearing down the Rig count towards the figure.
  Print("launch_work_ms", Milliseconds([] {
          Rig rig;
          StartGame(rig.runner);
          const std::string title = eUserSceneKindExtension::GetPath(eUserSceneKind::Title);
          while (rig.runner.GetWorld().ActiveScene() != title) {
            // A game that quits early would never reach the title, and the loop would not end.
            if (rig.runner.HasQuit()) throw std::runtime_error("the game did not reach the title");
            rig.player.Step();
          }
        }));
}

}  // namespace bench
