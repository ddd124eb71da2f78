/*
 * Takes a scripted tour through the café's screens and back, and checks the search for faults in
 * shown English texts against examples of both kinds.
 */
#include <gmock/gmock.h>

#include "support/CafeTest.h"
#include "support/ShownTexts.h"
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
  // Looks at every canvas type after each frame, so a screen that is open only briefly during the
  // script is recorded too.
  player->afterFrame = [&] {
    for (int type = 0; type < kCanvasTypeCount; ++type) {
      if (Screens().GetCanvasEnableFlag(eCanvasType{type})) opened.insert(eCanvasType{type});
    }
  };
  ASSERT_TRUE(Play("include steps/tour.play"));
  // The set is ordered by enum value and compared as a whole, so an unexpected screen fails the
  // test just as a missing one does.
  EXPECT_THAT(opened, testing::ElementsAre(Main, Menu, Zukan, Shop, Help, Album, Collection, Goods, Syoutai, Place,
                                           Orei, Music, Ensou, MusicIns, System));
  EXPECT_EQ(CafeState(), State::TopIdle);
}

// Every play test reads each frame with this, in English.
TEST(ShownTextsTest, FindWordsRunIntoNumbersAndBracketsLeftStanding) {
  // The second string is the fault to be found, and an empty one means that the text is fine, as
  // with x3.
  const std::pair<const char*, const char*> cases[] = {
      {"Would you like to buy\n3Vegetables sticks for\nfeather90?", "3Vegetables"},
      {"for\nfeather90?", "feather90"},
      {"from 【Invitation List】.", "【"},
      {"『* Note』", "『"},
      {"Vegetables sticks x3 for\n90 feathers?", ""},
      {"1/11, C#3, A3, 3rd, 2026/03/01 9:00", ""},
      {"Issued code\nDTEXELELC38VVWBN", ""},
      {"ソラ 羽90", ""},
      {"saved here:\n/tmp/kivora-test-2oJYhr/pictures/\nKivora/kivora_1.png", ""},
      {"/tmp/a2b and then feather90", "feather90"},
  };
  for (const auto& [text, fault] : cases) EXPECT_EQ(support::FaultInEnglish(text), fault) << text;
}

}  // namespace
}  // namespace Qb::Kivo
