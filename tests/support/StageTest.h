// The managers and the café stage on a running engine, without any screen. It needs the baked bundles.
#pragma once

#include "data/DataSet.h"
#include "framework/assets/Add_PortingDev_Asset.h"
#include "game/cafe/CafeController.h"
#include "game/save/KivoCafeSaveData.h"
#include "scenes/Scenes.h"
#include "scenes/stage/StageLayout.h"
#include "support/EngineTest.h"

namespace support {

class StageTest : public EngineTest {
 protected:
  using CafeData = Qb::Kivo::CafeData;
  using CafeController = Qb::Kivo::CafeController;

  void SetUp() override { OpenStage(); }

  // Call it again after Restart.
  void OpenStage() {
    {
      engine::BuildScope scope;
      Qb::Kivo::BuildManagers(Top());
    }
    ASSERT_TRUE(StepUntil([] { return Qb::Kivo::Add_PortingDev_Asset::Instance()->IsAllAssetBundleLoaded(); }));
    engine::BuildScope scope;
    stage = Qb::Kivo::BuildStage(Top());
  }

  // Five birds in a row from `firstBird`, each in the given pose on the goods that it likes best.
  static std::shared_ptr<CafeData> FullCafe(int place, int firstBird = 0, int pose = 0) {
    Qb::Kivo::KivoCafeSaveData save;
    save.bgID = place;
    for (int seat = Qb::Kivo::kFirstSeat, bird = firstBird; seat < CafeData::kSlotCount; ++seat, ++bird) {
      const auto& likes = Qb::Kivo::DataSet::Chara[bird].GoodsPercent;
      save.setItem[seat] = static_cast<int>(std::ranges::max_element(likes) - likes.begin());
      save.kivoStateData[bird] = {
          .taizaiTimeNokori = 1, .playPos = seat, .playItemNumber = save.setItem[seat], .playAnimeIndex = pose};
    }
    return CafeController::CreateCafeDataFromCafeSave(save);
  }

  // Builds the description as the screens do.
  void Build(std::shared_ptr<CafeData> cafe, bool isMusicStop = false) {
    Cafe().SetNextCafeData(std::move(cafe));
    Cafe().CafeObjectUpdateInit();
    ASSERT_TRUE(StepUntil([&] { return Cafe().CafeObjectUpdateProc(false, isMusicStop); }));
  }

  CafeController& Cafe() const { return *stage.controller; }

  Qb::Kivo::Stage stage;
};

}  // namespace support
