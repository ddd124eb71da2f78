/*
 * Checks how a text is cut at its picture marker, then feeds hand-written event rows to the
 * tutorial's script in a running game. The café has to be entered before Run, because the script
 * belongs to a screen of that game. A new Run replaces the rows of the one before, so a test can
 * show message after message without tapping each away.
 */
#include "screens/tutorial/CanvasAdvice.h"
#include "screens/tutorial/EventController.h"
#include "screens/tutorial/PictureMarker.h"
#include "support/CafeTest.h"

namespace Qb::Kivo {
namespace {

// One line break on either side of the marker goes with it, so of the two breaks after !image4!
// one stays, in "\nmore". A marker without a proper number is cut out too and gives -1; without
// its closing mark it is no marker at all.
TEST(PictureMarkerTest, CutsATextAtItsPicture) {
  const std::pair<const char*, std::optional<PictureMarker>> cases[] = {
      {"Hello!\n!image4!\n\nmore", PictureMarker{"Hello!", "\nmore", 4}},
      {"!image3!\nafter", PictureMarker{"", "after", 3}},
      {"before\n!image2!", PictureMarker{"before", "", 2}},
      {"before\n!image6!\n", PictureMarker{"before", "", 6}},
      {"!image!", PictureMarker{"", "", -1}},
      {"!image1x!", PictureMarker{"", "", -1}},
      {"no end\n!image1", std::nullopt},
      {"Plain!", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(PictureMarker::Find(text), expected) << text;
}

class TutorialTest : public support::CafeTest {
 protected:
  static constexpr Vec2 kAnywhere{540, 60};

  void Enter() {
    support::SavedGame().Write();
    EnterCafe();
  }

  static CanvasAdvice& Advice() { return *Screens().GetCanvasAdvice(); }
  static EventController& Script() { return Advice().eventController(); }

  static EventData Message(TutorialTextID text) { return {.Order = EventOrder::Message, .Int = {int(text), 0}}; }
  void Run(EventScript rows) {
    // The rows move into the fixture first, so that they outlive this call.
    running = std::move(rows);
    Script().Run(running);
  }

  int FramesUntilReady() {
    int frames = 0;
    // The comma counts each check before making it, so the one that succeeds is included and the
    // result is at least 1.
    EXPECT_TRUE(StepUntil([&] { return ++frames, Script().IsReadyForTap(); }));
    return frames;
  }

  EventScript running;
};

TEST_F(TutorialTest, EarlyTapsCloseNothingButQuickenThePaceForGood) {
  Enter();
  // Each call of guardAfter closes two messages, so its four calls use eight of these ten.
  EventScript rows(10, Message(TutorialTextID::HirobaReserve));
  rows.insert(rows.begin(), {.Order = EventOrder::TutorialMode, .Int = {1}});
  Run(rows);
  Step(2);

  const auto guardAfter = [&](int earlyTaps) {
    for (int i = 0; i < earlyTaps; ++i) Tap(kAnywhere);
    // The early taps fall on one message and the wait is measured on the next, which shows the
    // pace that lasts.
    FramesUntilReady();
    Tap(kAnywhere);
    const int frames = FramesUntilReady();
    Tap(kAnywhere);
    return frames;
  };
  // Six early taps bring the wait from about 30 frames to 22. It stays there when none follow, and
  // six more bring it to 15.
  EXPECT_NEAR(guardAfter(2), 30, 2);
  EXPECT_NEAR(guardAfter(6), 22, 2);
  EXPECT_NEAR(guardAfter(0), 22, 2);
  EXPECT_NEAR(guardAfter(6), 15, 2);
}

TEST_F(TutorialTest, ALongFrameRunsOneRowForEachStepAndAJumpSkipsItsLabel) {
  Enter();
  // A row whose type number can be read back, to show how far the script has come.
  const auto wait = [](int label, int type) { return EventData{label, EventOrder::AskName, {1, type}}; };
  Run({{.Order = EventOrder::Jump, .Int = {7}},
       wait(0, 20),
       wait(7, 21),
       {.Order = EventOrder::Jump, .Int = {99}},
       {.Order = static_cast<EventOrder>(77)},
       wait(0, 22),
       wait(0, 23),
       wait(0, 24),
       wait(0, 25)});
  // A tenth of a second has room for six rows: the jump to 7, the jump to 99, the unknown order
  // 77, then 22, 23 and 24. A jump to a label that no row carries goes on with the next row. A
  // step of 0 still runs one.
  Script().eventLoop(0.1);
  EXPECT_EQ(Advice().GetTutorialWaitingType(), 24);
  Script().eventLoop(0);
  EXPECT_EQ(Advice().GetTutorialWaitingType(), 25);
}

TEST_F(TutorialTest, ANameIsNeverReadAsMarkup) {
  checksShownTexts = false;  // the names are meant to look like markup
  Enter();
  for (const std::string name : {"!image", "!image9!", "!image0!", "【a"}) {
    ASSERT_TRUE(SuzumeNameData::SetName(name));
    Run({Message(TutorialTextID::NameConfilm)});
    Wait(0.5);
    EXPECT_TRUE(Sees("Your name is\n" + name + ".\n\n* You can")) << name;
  }
}

TEST_F(TutorialTest, EveryMessageFitsTheScreenInBothLanguages) {
  support::SavedGame().Write();
  for (const char* locale : {"en_US", "ja_JP"}) {
    options.locale = platform::UserLocale::Parse(locale);
    // With no stored language, the launch goes by the locale set above.
    std::filesystem::remove(DataFile("languageFile.sav"));
    EnterCafe();
    // Walks the numbers from 0 to Instrument2; a text numbered beyond it is not measured.
    for (int id = 0; id <= int(TutorialTextID::Instrument2); ++id) {
      Run({Message(TutorialTextID(id))});
      Step(2);
      const Rect window = ScreenBounds(Advice().GetNode().At("PanelWindow/ImageWindow"));
      EXPECT_LT(window.width, 1060) << locale << " " << id;
      EXPECT_LT(window.height, 1700) << locale << " " << id;
    }
  }
}

}  // namespace
}  // namespace Qb::Kivo
