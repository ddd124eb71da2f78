#include "bench/Bench.h"
#include "data/DataSet.h"
#include "framework/save/SaveProtection.h"
#include "game/model/KivoDataManager.h"
#include "game/save/SaveDataManager.h"

namespace bench {

using namespace Qb::Kivo;

// The longest catch-up at its busiest: five goods, and a dish that lasts through all of it.
void MeasureCatchUp() {
  constexpr int kRuns = 101;
  Rig rig;
  auto& game = rig.runner.GetWorld().Top().AddChild("Model").Add<KivoDataManager>();
  KivoCafeSaveData& cafe = game.Cafe();
  for (int i = 0; i < kSeatCount; ++i) cafe.setItem[kFirstSeat + i] = i;
  cafe.system[KivoCafeSaveData::FoodUseCount] = KivoDataManager::kMaxCatchUpSteps;
  Print("catch_up_ms", MedianMilliseconds(kRuns, [&] {
          (void)game.UpdateCafeData(cafe, KivoDataManager::kMaxCatchUpSteps * KivoDataManager::kStepSeconds);
        }));
}

// Everything that a save of the shared file does short of the disk, over the cipher alone.
void MeasureSave() {
  constexpr int kRuns = 51;
  Rig rig;
  Node& model = rig.runner.GetWorld().Top().AddChild("Model");
  model.Add<KivoDataManager>();
  auto& saves = model.Add<SaveDataManager>();

  Bytes file;
  const double save = MedianMilliseconds(kRuns, [&] {
    saves.SaveLoadProc(true, SaveDataManager::kSharedFile, true);
    file = Util::EncodeProtectBytes(saves.m_last_save_buf);
  });
  const double cipher = MedianMilliseconds(kRuns, [&] { codec::Rc2Encrypt(Util::initAES(), file); });
  Print("save_vs_cipher", save / cipher);
}

}  // namespace bench
