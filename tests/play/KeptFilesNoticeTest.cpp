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

// A data folder of 520 Japanese characters with every saved thing damaged: the folder is named once with the kept files
// under it, shortened in its middle, and the whole window stays on the screen with its OK.
TEST_F(KeptFilesNoticeTest, AFolderTooLongForTheScreenIsShortenedInItsMiddleAndOKStaysOnScreen) {
  constexpr size_t kCharacters = 520, kLongestName = 80;  // a name of 80 such characters takes 240 of its 255 bytes
  const std::u8string part = u8"きぼらのデータ";
  std::filesystem::path data = folder.Path();
  std::string last;
  for (size_t written = 0, name = 0; written < kCharacters; ++name) {
    std::string piece;
    for (size_t i = 0; i < kLongestName && written < kCharacters; ++i, ++written) {
      const size_t at = (written % 7) * 3;
      piece += std::string(reinterpret_cast<const char*>(part.data()) + at, 3);
    }
    data /= piece;
    last = piece;
  }
  options.locale = platform::UserLocale::Parse("ja_JP");
  options.folders.data = data;
  Launch();
  support::SavedGame().AddPhotos(0, 1).AddInvitations(PhotoInvitationManager::InvitationTypeCreate, 1).Write();
  size_t damaged = 0;
  for (const auto& file : std::filesystem::directory_iterator(data)) {
    if (file.path().extension() == ".sav") damaged += (support::WriteText(file.path(), "damaged"), 1);
  }
  ASSERT_GE(damaged, 5u);
  Launch();
  ASSERT_TRUE(Play("until \"このフォルダに残してあります。\"\nwait 0.5"));

  const Rect screen = Rect::Between(Vec2(0), Screen::kSize);
  const Node& window = Top().At("CanvasTitle/PanelSystem/ImageWindow");
  EXPECT_EQ(ScreenBounds(window).Intersection(screen), ScreenBounds(window));
  auto& text = window.At<Label>("PanelText1/Text");
  EXPECT_FLOAT_EQ(text.Layout().scale, 1.f);
  const std::string told = text.Text();
  // The folder's beginning and its last name, and each kept file once.
  EXPECT_NE(told.find(data.string().substr(0, 20)), std::string::npos) << told;
  std::string joined = told;
  std::erase(joined, '\n');
  EXPECT_NE(joined.find(last.substr(last.size() - 30)), std::string::npos) << told;
  EXPECT_NE(told.find("…"), std::string::npos) << told;
  for (const std::string name : {"SD_SHARE.sav.bad", "SD_PRIVATE_1.sav.bad", "photoAlbumFile.sav.bad",
                                 "invitationPackFile.sav.bad", "languageFile.sav.bad"}) {
    EXPECT_EQ(told.find(name), told.rfind(name)) << name;
    EXPECT_NE(told.find(name), std::string::npos) << name << " in " << told;
  }
  ASSERT_TRUE(Play("tap \"OK\"\nwait 0.5"));
  EXPECT_FALSE(Sees("このフォルダに残してあります。"));
}

}  // namespace
}  // namespace Qb::Kivo
