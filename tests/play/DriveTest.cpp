/*
 * Plays short scripts against a bare canvas and checks what they did: the taps that buttons
 * logged, the printed lines, the wording of failures and the files written. The logging buttons
 * share one string, so its order is the order of the taps. A test builds its widgets first and
 * then calls Play, which runs the script and hands back its outcome.
 */
#include <gmock/gmock.h>
#include <sndfile.h>

#include "engine/Time.h"
#include "engine/widgets/Widgets.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// The script language, on a small scene of its own instead of the game.
class DriveTest : public support::GameTest {
 protected:
  DriveTest() {
    player.emplace(*device, *runner);
    script.emplace(*player, printed, seed);
  }

  // The button hangs from the top of the canvas and is 100 high, so y 0 centres it at 50 and y
  // -200 at 250, the figures that the position tap and the printed lines rely on.
  Node& AddLoggingButton(const std::string& name, const std::string& caption, float y) {
    Button& button = AddButton(canvas, name, place::Top({400, 100}, {0, y}), {}, kBlack);
    AddLabel(button.GetNode(), "Text", place::Fill(), caption);
    button.onClick.Add([this, name] { log += name + ";"; });
    return button.GetNode();
  }

  Node& canvas = Canvas::Create(Top(), "Canvas").GetNode();
  std::string log;
};

TEST_F(DriveTest, TapsByTextPathAndPosition) {
  // Both captions contain No. The first is exactly that once its colour tags are dropped, so it
  // wins over the second, which only begins with it.
  AddLoggingButton("Button (1)", "<color=#FF0000>No</color>", 0);
  AddLoggingButton("Longer", "Not \"now\" #1", -200);
  support::WriteText(folder / "inner/a.play", "include b.play");
  support::WriteText(folder / "inner/b.play", "tap 540 250");
  ASSERT_TRUE(Play(R"(tap "No"   # a whole text comes before a part
                      tap "\"now\" #1"
                      tap /Canvas/Button (1)  # blanks belong to the path
                      texts
                      include )" +
                   (folder / "inner/a.play").string()));
  EXPECT_EQ(log, "Button (1);Longer;Button (1);Longer;");
  EXPECT_THAT(printed.str(), AllOf(HasSubstr("text  540   50 \"No\"\n"), HasSubstr("node  540  250 /Canvas/Longer\n")));
}

TEST_F(DriveTest, WaitsForATargetToFinishFadingIn) {
  auto& group = AddLoggingButton("Late", "Late", 0).Add<GroupAlpha>(0.f);
  group.GetNode().At<Button>().onClick.Add([&] { EXPECT_EQ(group.Alpha(), 1); });
  // The group stays clear until 5 and is full at 6. A tap at 5.5 would land at half alpha and fail
  // the check in the click handler.
  player->afterFrame = [&] { group.SetAlpha(Clamp01(static_cast<float>(Time::Now()) - 5)); };
  ASSERT_TRUE(Play("tap \"Late\""));
  EXPECT_EQ(log, "Late;");
}

TEST_F(DriveTest, AFailedLineNamesItselfAndWhatWasVisible) {
  AddLoggingButton("Covered", "Hello", 0);
  // Glass is clear, so Hello can still be read, but it covers the whole canvas and catches the
  // tap.
  AddImage(canvas, "Glass", place::Fill(), {}, kClear);
  support::WriteText(folder / "loop.play", "include loop.play");
  const std::pair<std::string, const char*> cases[] = {{"until \"Bye\"", "did not appear"},
                                                       {"tap \"Hello\"", "where it can be tapped"},
                                                       {"jump", "unknown command"},
                                                       {"wait soon", "not a number"},
                                                       {"wait -1", "out of range"},
                                                       {"back 2", "too many"},
                                                       {"until \"a", "closing quote"},
                                                       {"type \"a\"", "no text field"},
                                                       {"include " + (folder / "loop.play").string(), "circle"}};
  for (const auto& [line, reason] : cases) {
    EXPECT_THAT(Play("# first\n" + line).message(),
                AllOf(HasSubstr("line 2"), HasSubstr(reason), HasSubstr("\"Hello\"")));
  }
}

TEST_F(DriveTest, TypesTravelsInTimeShootsAndRecords) {
  InputField& field = AddInputField(canvas, "Name", place::Center({600, 100}));
  ASSERT_TRUE(Play(fmt::format(R"(tap /Canvas/Name
                                  type "すずめx\b"
                                  away -3600
                                  shot {0}/a.png
                                  record {0}/a.wav 0.5)",
                               folder.Path().string())));
  EXPECT_EQ(field.Text(), "すずめ");
  EXPECT_NEAR(DeviceClock().NowMs(), support::kStartTimeMs - 3'600'000, 2000);
  // A field of 600 by 100 in the centre spans x 240 to 840 and y 910 to 1010, so this pixel lies
  // inside it.
  EXPECT_EQ(DecodePng(platform::ReadFile(folder / "a.png").bytes)->At(800, 960), (Color32{255, 255, 255, 255}));
  SF_INFO format{};
  sf_close(sf_open((folder / "a.wav").c_str(), SFM_READ, &format));
  EXPECT_EQ(format.frames, format.samplerate / 2);
}

TEST_F(DriveTest, TheMonkeyFindsButtons) {
  AddLoggingButton("Small", "Small", 0);
  ASSERT_TRUE(Play("monkey 100"));
  // The button covers 40,000 of about 2 million pixels, so 100 blind taps would hit it some 2
  // times, not over 30.
  EXPECT_GT(std::ranges::count(log, ';'), 30);
}

}  // namespace
