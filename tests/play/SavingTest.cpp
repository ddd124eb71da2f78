// What the player sees while the disk refuses the game's saves.
#include <fmt/format.h>

#include "support/CafeTest.h"
#include "support/SavedGame.h"

namespace Qb::Kivo {
namespace {

using platform::FileOperation;
using support::ReadText;

constexpr char kPlate[] = "/Managers/SaveWarning/Plate";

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
                        tap "OK"
                        wait 1)"));
    // The plate in the corner opens its words on a tap.
    EXPECT_FALSE(Sees(told));
    ASSERT_TRUE(Play(fmt::format("tap {}\nuntil \"{}\"\nwait 30", kPlate, told)));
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
  ASSERT_TRUE(Play("wait 5"));
  EXPECT_FALSE(Sees("The game is saved again."));
  EnterCafe();
  EXPECT_EQ(Feathers(), 70);
}

using LanguageSavingTest = support::CafeTest;

// A language chosen on a full disk is kept in memory, told of as a save that waits, and written once there is room.
TEST_F(LanguageSavingTest, ALanguageChosenOnAFullDiskIsToldOfAndWrittenOnceThereIsRoom) {
  options.locale = platform::UserLocale::Parse("ja_JP");
  support::SavedGame().Write();
  Launch();
  ASSERT_TRUE(Play("until \"はじめる\""));
  {
    const platform::FileFault full(FileOperation::Write, "languageFile.sav", ENOSPC);
    ASSERT_TRUE(Play(R"(tap /CanvasTitle/PanelMain/PanelButtons/ButtonLanguage
                        tap "English"
                        wait 1)"));
    ASSERT_TRUE(Play(fmt::format("tap {}\nuntil \"The disk is full: the game is not saved.\"\nwait 15", kPlate)));
  }
  ASSERT_TRUE(Play("until \"The game is saved again.\""));
  Launch();
  ASSERT_TRUE(Play("until \"Start\""));
}

INSTANTIATE_TEST_SUITE_P(Play, SavingTest,
                         testing::Values(Refusal{ENOSPC, "The disk is full: the game is not saved."},
                                         Refusal{EIO, "The game cannot be saved just now."}),
                         [](const auto& info) { return info.param.error == ENOSPC ? "FullDisk" : "BadDisk"; });

}  // namespace
}  // namespace Qb::Kivo
