// The title's word on files that could not be read, in a data folder of a long name: the text keeps its size inside
// its window, and the window is as tall as the text.
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Inspect.h"
#include "engine/widgets/Label.h"
#include "support/CafeTest.h"
#include "support/SavedGame.h"

namespace Qb::Kivo {
namespace {

using KeptFilesNoticeTest = fixture::CafeTest;

TEST_F(KeptFilesNoticeTest, ALongFolderNameStaysInsideTheWindowAtTheTextsSize) {
  constexpr char kWindow[] = "CanvasTitle/PanelSystem/ImageWindow";
  constexpr size_t kLongest = 241;  // characters, within what a folder's name may hold
  std::string name;
  for (int i = 0; name.size() < kLongest; ++i) name += "Kivora-Daten-" + std::to_string(i) + "_";
  name.resize(kLongest);
  for (const size_t length : {size_t{75}, kLongest}) {
    SCOPED_TRACE(length);
    options.folders.data = folder / name.substr(0, length);
    support::SavedGame().Write();
    support::WriteText(DataFile("SD_SHARE.sav"), "damaged");
    Launch();
    ASSERT_TRUE(Play("until \"in this folder\"\nwait 0.5"));
    const Node& window = Top().At(kWindow);
    auto& text = window.At<Label>("PanelText1/Text");
    EXPECT_FLOAT_EQ(text.Layout().scale, 1.f);
    const Rect screen = Rect::Between(Vec2(0), Screen::kSize);
    const Rect shown = ScreenBounds(window), frame = ScreenBounds(*text.GetNode().Parent());
    EXPECT_EQ(shown.Intersection(screen), shown);
    EXPECT_EQ(frame.Intersection(shown), frame);
    EXPECT_LE(text.Layout().size.x, frame.width);
    // No band of empty frame above and below the text.
    EXPECT_LT(frame.height - text.Layout().size.y, 60.f);
    std::string told;
    for (const engine::VisibleText& shownText : engine::VisibleTexts()) told += shownText.text;
    std::erase(told, '\n');
    EXPECT_NE(told.find(options.folders.data.string()), std::string::npos);
    std::filesystem::remove_all(options.folders.data);
  }
}

}  // namespace
}  // namespace Qb::Kivo
