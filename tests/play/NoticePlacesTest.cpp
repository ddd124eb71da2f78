// Where the word that the game cannot save stands, and the tick once it is saved again: a plate in a corner that every
// screen, dialog and sheet leaves empty, in both languages, that stays where it is while it shows and lets the words
// open on a tap.
#include <fstream>
#include <map>

#include "engine/assets/Assets.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Inspect.h"
#include "screens/base/FileTroubles.h"
#include "support/CafeTest.h"
#include "support/TourGame.h"

namespace Qb::Kivo {
namespace {

constexpr int kFramesALook = 6;  // what lies beneath is looked at this often

// The tour's words in Japanese, for the Japanese game.
const std::map<std::string, std::string> kJapanese = {
    {"Yes", "はい"},
    {"No", "いいえ"},
    {"Buy", "買う"},
    {"Vegetables sticks", "野菜スティック"},
    {"Choose a nice stage", "すてきな舞台を選んで"},
    {"Stage change", "舞台の変更"},
    {"Made", "つくった招待状"},
    {"Received", "もらった招待状"},
    {"Start a session", "セッションする"},
    {"Add an effect", "演出をたす"},
    {"Call members", "メンバーをよぶ"},
    {"Songs", "BGM"},
    {"Steel pan", "演奏する"},
    {"How to play", "ゲームの遊び方"},
    {"What is Kivora?", "きぼらとは"},
};

std::string InLanguage(std::string script, bool japanese) {
  if (!japanese) return script;
  for (const auto& [english, words] : kJapanese) {
    const std::string quoted = '"' + english + '"';
    for (size_t at = script.find(quoted); at != std::string::npos; at = script.find(quoted, at + words.size() + 2)) {
      script.replace(at, quoted.size(), '"' + words + '"');
    }
  }
  return script;
}

std::string ReadScript(const std::string& name) {
  std::ifstream file(std::string(support::GameTest::kScriptFolder) + "/" + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

float Area(const Rect& rect) { return rect.width * rect.height; }

class NoticePlacesTest : public fixture::CafeTest, public testing::WithParamInterface<const char*> {
 protected:
  static Node* Plate() {
    const auto warnings = World::Current().Top().GetAllBelow<SaveWarning>();
    return warnings.empty() ? nullptr : warnings[0]->GetNode().Find("SaveWarning/Plate");
  }

  // What a player may need of the screen beneath: every text, with the small picture that it stands on (a counter's
  // pill, a badge, a button's face), and whatever takes a tap, but for a backdrop behind a window, which the window
  // covers anyway.
  static std::vector<std::pair<Rect, std::string>> Needed(const Canvas* own) {
    const Rect screen = Rect::Between(Vec2(0), Screen::kSize);
    const float backdrop = 0.4f * Area(screen), small = Area(screen) / 20;
    std::vector<std::pair<Rect, std::string>> found;
    const auto add = [&](const Node& node, const std::string& what, float largest) {
      if (node.GetAbove<Canvas>() == own) return;
      const Rect bounds = ScreenBounds(node).Intersection(screen);
      if (!bounds.IsEmpty() && Area(bounds) < largest) found.emplace_back(bounds, what);
    };
    for (const engine::VisibleText& text : engine::VisibleTexts()) {
      add(*text.node, '"' + text.text + '"', backdrop);
      if (const Node* under = text.node->Parent(); under && under->Get<Graphic>()) {
        add(*under, "what \"" + text.text + "\" stands on", small);
      }
    }
    for (const engine::Tappable& target : engine::TappableNodes()) add(*target.node, target.node->Path(), backdrop);
    return found;
  }

  // Looks at each frame until the end of the test.
  void WatchThePlate() {
    player->afterFrame = [this] {
      Node* plate = Plate();
      if (!plate || !plate->IsActiveInTree()) {
        shownAt.reset();
        return;
      }
      const Rect at = ScreenBounds(*plate);
      if (shownAt && *shownAt != at && moved.insert(Screens().GetCanvasEnableFlag(eCanvasType::Main)).second) {
        ADD_FAILURE() << "The plate moved while it showed, from y " << shownAt->y << " to " << at.y;
      }
      shownAt = at;
      if (++frames % kFramesALook) return;
      ++looks;
      for (const auto& [bounds, what] : Needed(plate->GetAbove<Canvas>())) {
        if (at.Overlaps(bounds) && covered.insert(what).second) ADD_FAILURE() << "The plate covers " << what;
      }
    };
  }

  std::optional<Rect> shownAt;
  std::set<bool> moved;
  std::set<std::string> covered;  // each told once
  int frames = 0, looks = 0;
};

TEST_P(NoticePlacesTest, TheSavePlateCoversNothingOnAnyScreenDialogOrSheetAndStaysPut) {
  const bool japanese = GetParam() == std::string("ja_JP");
  options.locale = platform::UserLocale::Parse(GetParam());
  fixture::WriteTourGame(2);
  Launch();
  ASSERT_TRUE(StepUntil([&] { return GetWorld().ActiveScene() == "Kivora/Scenes/Title"; }, 60));
  std::optional<platform::FileFault> full;
  full.emplace(
      [this](platform::FileOperation operation, const std::filesystem::path& file) {
        return operation == platform::FileOperation::Write && file.parent_path() == options.folders.data;
      },
      ENOSPC);
  WatchThePlate();
  // The language chosen again on the title waits to be written too.
  ASSERT_TRUE(Play(InLanguage(R"(wait 1
                                 tap /CanvasTitle/PanelMain/PanelButtons/ButtonLanguage
                                 wait 1)",
                              japanese)));
  ASSERT_TRUE(Play(japanese ? "tap \"日本語\"\nwait 1" : "tap \"English\"\nwait 1"));
  ASSERT_NE(Plate(), nullptr);
  ASSERT_TRUE(Play("tap /CanvasTitle/PanelMain/PanelButtons/ButtonLanguage\nwait 1\nback\nwait 1"));
  GetWorld().LoadScene("Kivora/Scenes/Main");
  ASSERT_TRUE(StepUntil([&] { return GetWorld().ActiveScene() == "Kivora/Scenes/Main"; }));
  WaitForCafe();

  // The words open on a tap, and close on the next.
  const std::string told = japanese ? "ディスクがいっぱいで" : "The disk is full";
  ASSERT_FALSE(Sees(told));
  ASSERT_TRUE(Play("tap /Managers/SaveWarning/Plate\nwait 0.5"));
  EXPECT_TRUE(Sees(told));
  ASSERT_TRUE(Play("tap /Managers/SaveWarning/Plate\nwait 0.5"));
  EXPECT_FALSE(Sees(told));

  ASSERT_TRUE(Play(InLanguage(R"(tap /CanvasMain/PanelTop/ButtonShop
                                 tap "Vegetables sticks"
                                 tap "Buy"
                                 wait 1
                                 tap "Yes"
                                 wait 1
                                 tap "OK"
                                 wait 1
                                 back
                                 wait 1)",
                              japanese)));
  ASSERT_TRUE(Play(InLanguage(ReadScript("steps/tour.play"), japanese)));
  EXPECT_EQ(CafeState(), State::TopIdle);

  // Saved again: the tick stands where the plate stood, for a while.
  const Rect plate = ScreenBounds(*Plate());
  full.reset();
  const Sprite tick = engine::Assets::Current().InterfaceSprite("icon_check");
  ASSERT_TRUE(StepUntil([&] { return Plate() && Plate()->At<Image>("Icon").GetSprite() == tick; }, 12));
  EXPECT_EQ(ScreenBounds(*Plate()), plate);
  ASSERT_TRUE(Play(japanese ? "tap /Managers/SaveWarning/Plate\nuntil \"ゲームをふたたび保存できました。\""
                            : "tap /Managers/SaveWarning/Plate\nuntil \"The game is saved again.\""));
  ASSERT_TRUE(Play("wait 5"));
  EXPECT_EQ(Plate(), nullptr);
  // The plate showed all along, and was looked at beneath on every screen.
  EXPECT_GT(looks, 500);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NoticePlacesTest, testing::Values("en_US", "ja_JP"));

}  // namespace
}  // namespace Qb::Kivo
