#include <gmock/gmock.h>

#include "support/CafeTest.h"
#include "support/TourGame.h"

namespace Qb::Kivo {
namespace {

using TourTest = support::CafeTest;

// The benchmark takes the same tour, so this also keeps its script working.
TEST_F(TourTest, EveryScreenWithAWayInOpensAndLeadsBackToTheCafe) {
  using enum eCanvasType;
  fixture::WriteTourGame(2);
  EnterCafe();
  std::set<eCanvasType> opened;
  player->afterFrame = [&] {
    for (int type = 0; type < kCanvasTypeCount; ++type) {
      if (Screens().GetCanvasEnableFlag(eCanvasType{type})) opened.insert(eCanvasType{type});
    }
  };
  ASSERT_TRUE(Play("include steps/tour.play"));
  EXPECT_THAT(opened, testing::ElementsAre(Main, Menu, Zukan, Shop, Help, Album, Collection, Goods, Syoutai, Place,
                                           Orei, Music, Ensou, MusicIns, System));
  EXPECT_EQ(CafeState(), State::TopIdle);
}

}  // namespace
}  // namespace Qb::Kivo
