#include "bench/Bench.h"
#include "data/DataSet.h"
#include "engine/render/Renderer.h"
#include "game/cafe/CafeController.h"
#include "scenes/Scenes.h"
#include "scenes/stage/StageLayout.h"

namespace bench {
namespace {

using namespace Qb::Kivo;

constexpr int kStagePlace = 31;
constexpr int kFramesUntilConfettiFillsTheView = 13 * 60;
constexpr int kMeasuredFrames = 300;

// Five birds under every effect there is.
std::shared_ptr<CafeData> BusiestConcert() {
  auto cafe = std::make_shared<CafeData>();
  cafe->bgID = kStagePlace;
  cafe->isPlaying = true;
  for (int seat = kFirstSeat; seat < CafeData::kSlotCount; ++seat) cafe->charaList[seat].ID = seat;
  for (int effect = 0; effect < DataSet::GetEffectCount(); ++effect) cafe->effectList.push_back({.ID = effect});
  CafeController::SetGoodsCharaPosData(*cafe);
  return cafe;
}

}  // namespace

void MeasureConcert() {
  Rig rig;
  World& world = rig.runner.GetWorld();
  {
    BuildScope scope;
    BuildManagers(world.Top());
    BuildStage(world.Top());
  }
  CafeController& cafe = *CafeController::Instance();
  cafe.SetNextCafeData(BusiestConcert());
  while (!cafe.CafeObjectUpdateProc(false, false)) rig.runner.Step();
  for (int frame = 0; frame < kFramesUntilConfettiFillsTheView; ++frame) rig.runner.Step();

  // Frame and floor take turns, so that other work on the machine weighs on both alike.
  constexpr PixelSize kSize{Screen::kWidth, Screen::kHeight};
  Renderer& renderer = rig.runner.GetRenderer();
  std::vector<double> ratios(kMeasuredFrames);
  for (double& ratio : ratios) {
    ratio = Milliseconds([&] {
      rig.runner.Step();
      renderer.DrawAndWait(world, kSize);
    });
    ratio /= Milliseconds([&] { renderer.DrawFloorAndWait(kSize); });
  }
  std::ranges::sort(ratios);
  Print("frame_vs_floor", ratios[ratios.size() / 2]);
  Print("step_ms", MedianMilliseconds(kMeasuredFrames, [&] { rig.runner.Step(); }));
}

}  // namespace bench
