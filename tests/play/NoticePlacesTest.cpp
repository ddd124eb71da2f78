// Where the word that the game cannot save stands, and the notice that it is saved again: clear of the buttons,
// counters and headings of the screen under them, on a canvas of their own, and letting taps through.
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Inspect.h"
#include "framework/share/Notice.h"
#include "support/CafeTest.h"
#include "support/SavedGame.h"

namespace Qb::Kivo {
namespace {

constexpr char kFull[] = "The disk is full: the game is not saved.";
constexpr char kSavedAgain[] = "The game is saved again.";

class NoticePlacesTest : public fixture::CafeTest {
 protected:
  // The node of the label that shows this text.
  static Node* Showing(std::string_view text) {
    for (const engine::VisibleText& shown : engine::VisibleTexts()) {
      if (shown.text.find(text) != std::string::npos) return shown.node;
    }
    return nullptr;
  }

  static const Node* Find(std::string_view other) {
    return other.starts_with('/') ? &World::Current().Top().At(other.substr(1)) : Showing(other);
  }

  // The plate is the label's parent; the labels and controls are named by path or by what they say. Of the larger
  // controls in `middles` it leaves free the middle, where a finger goes.
  static void ExpectClear(std::string_view told, std::initializer_list<std::string_view> others,
                          std::initializer_list<std::string_view> middles = {}) {
    const Node* label = Showing(told);
    ASSERT_NE(label, nullptr) << told;
    const Rect plate = ScreenBounds(*label->Parent());
    for (const std::string_view other : others) {
      ASSERT_NE(Find(other), nullptr) << other;
      EXPECT_FALSE(plate.Overlaps(ScreenBounds(*Find(other)))) << told << " covers " << other;
    }
    for (const std::string_view other : middles) {
      EXPECT_FALSE(plate.Contains(ScreenPosition(*Find(other)))) << told << " covers the middle of " << other;
    }
    // A tap in its middle reaches what lies under it.
    const Node* hit = engine::EventSystem::Raycast(plate.Center());
    EXPECT_TRUE(!hit || hit->GetAbove<Canvas>() != label->GetAbove<Canvas>()) << told;
    EXPECT_GT(label->GetAbove<Canvas>()->SortOrder(), Notice::kSortOrder) << told;
  }
};

TEST_F(NoticePlacesTest, NeitherCoversTheButtonsCountersOrHeadings) {
  const std::initializer_list<std::string_view> cafe = {
      "/CanvasMain/PanelTop/ButtonMenu",     "/CanvasMain/PanelTop/ButtonCamera",
      "/CanvasMain/PanelTop/ButtonShop",     "/CanvasMain/PanelTop/PanelButtons/ButtonHane",
      "/CanvasMain/PanelTop/PointSet/Point", "/CanvasMain/PanelTop/PointSet/PointSP"};
  support::SavedGame().SetPoints(100, 0).Write();
  EnterCafe();
  {
    const platform::FileFault refused(
        [this](platform::FileOperation operation, const std::filesystem::path& file) {
          return operation == platform::FileOperation::Write && file.parent_path() == options.folders.data;
        },
        ENOSPC);
    ASSERT_TRUE(Play(R"(tap /CanvasMain/PanelTop/ButtonShop
                        tap "Vegetables sticks"
                        tap "Buy"
                        tap "Yes"
                        tap "OK"
                        wait 1)"));
    ExpectClear(kFull,
                {"Shop", "1/11", "Vegetables sticks", "/CanvasShop/PanelTop/ButtonBack",
                 "/CanvasShop/PanelWindow/PointSet", "/CanvasShop/PanelWindow/PanelLR/ButtonR"},
                {"/CanvasShop/PanelWindow/ListSet/PanelPage/Button (0)",
                 "/CanvasShop/PanelWindow/ListSet/PanelPage/Button (1)"});
    ASSERT_TRUE(Play("back\nwait 1"));
    ExpectClear(kFull, cafe);
  }
  ASSERT_TRUE(Play(fmt::format("until \"{}\"\nwait 0.5", kSavedAgain)));
  ExpectClear(kSavedAgain, cafe);
}

}  // namespace
}  // namespace Qb::Kivo
