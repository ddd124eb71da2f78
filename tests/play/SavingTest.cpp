// What the player sees while the disk refuses the game's saves.
#include <fmt/format.h>

#include "support/CafeTest.h"
#include "support/SavedGame.h"

namespace Qb::Kivo {
namespace {

using platform::FileOperation;
using support::ReadText;

struct Refusal {
  int error;
  const char* told;
};

class SavingTest : public support::CafeTest, public testing::WithParamInterface<Refusal> {
 protected:
  static int Feathers() { return OtherSave().GetPoint(PointType::kFeather); }
};

TEST_P(SavingTest, APurchaseThatCannotBeSavedIsToldOfUntilItIsSaved) {
  const auto [error, told] = GetParam();
  support::SavedGame().SetPoints(100, 0).Write();
  EnterCafe();
  const std::string before = ReadText(DataFile("SD_SHARE.sav"));
  {
    const platform::FileFault refused(
        [this](FileOperation operation, const std::filesystem::path& file) {
          return operation == FileOperation::Write && file.parent_path() == options.folders.data;
        },
        error);
    ASSERT_TRUE(Play(R"(tap /CanvasMain/PanelTop/ButtonShop
                        tap "Vegetables sticks"
                        tap "Buy"
                        tap "Yes"
                        tap "OK")"));
    ASSERT_TRUE(Play(fmt::format("until \"{}\"\nwait 30", told)));
    {
      // A later failure of something else, for another reason, does not change what the plate says.
      const platform::FileFault other(FileOperation::Write, "other.png", error == ENOSPC ? EIO : ENOSPC);
      EXPECT_FALSE(platform::WriteFile(folder / "other.png", {}));
    }
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_TRUE(Sees(told));
    EXPECT_EQ(Feathers(), 70);
    EXPECT_EQ(ReadText(DataFile("SD_SHARE.sav")), before);
  }
  ASSERT_TRUE(Play("until \"The game is saved again.\""));
  EXPECT_FALSE(Sees(told));
  EnterCafe();
  EXPECT_EQ(Feathers(), 70);
}

INSTANTIATE_TEST_SUITE_P(Play, SavingTest,
                         testing::Values(Refusal{ENOSPC, "The disk is full: the game is not saved."},
                                         Refusal{EIO, "The game cannot be saved just now."}),
                         [](const auto& info) { return info.param.error == ENOSPC ? "FullDisk" : "BadDisk"; });

}  // namespace
}  // namespace Qb::Kivo
