/*
 * Checks what sharing leaves behind on the device: the clipboard text, the picture in the gallery,
 * the notice on screen and the page that was opened. The sharing tests call Sharing and then let
 * time pass before they look for the notice or the result. The last test calls the path breaking
 * of the notice directly.
 */
#include "framework/share/Sharing.h"

#include <gmock/gmock.h>

#include "engine/widgets/Inspect.h"
#include "framework/share/Notice.h"
#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

using SharingTest = support::EngineTest;

TEST_F(SharingTest, TheSheetCopiesSavesAndSaysSoForAWhile) {
  support::WriteText(folder / "temp.png", "picture");
  Sharing::OpenShareSheet("come!", folder / "temp.png");
  EXPECT_EQ(device->GetClipboard(), "come!");
  // The name carries a time stamp, so this exact match needs the test clock to start at a fixed
  // moment.
  const std::filesystem::path saved = options.folders.gallery / "Kivora/kivora_20260301_090000.png";
  EXPECT_EQ(support::ReadText(saved), "picture");
  Wait(1);
  ASSERT_EQ(engine::VisibleTexts().size(), 1u);
  // The folder may break after any of its slashes, and the name takes a line of its own.
  std::string told = engine::VisibleTexts()[0].text;
  EXPECT_THAT(told, testing::StartsWith("クリップボードにコピーしました。\n画像をここに保存しました。\n"));
  EXPECT_THAT(told, testing::EndsWith("/\nkivora_20260301_090000.png"));
  // Without its line breaks the path must read as one piece again, so breaking adds nothing but
  // newlines.
  std::erase(told, '\n');
  EXPECT_THAT(told, testing::EndsWith(saved.string()));

  for (const auto& [error, told] : {std::pair{EIO, "画像を保存できませんでした。"},
                                    {ENOSPC, "ディスクがいっぱいで、\n画像を保存できませんでした。"}}) {
    // Lives for one round of the loop, so the next round starts with its own error alone.
    const platform::FileFault fault(platform::FileOperation::Write, {}, error);
    Wait(1);
    Sharing::OpenShareSheet("", folder / "temp.png");
    Wait(1);
    ASSERT_EQ(engine::VisibleTexts().size(), 1u);
    EXPECT_EQ(engine::VisibleTexts()[0].text, told);
    // An empty text leaves the clipboard alone, and it still holds the text of the first share.
    EXPECT_EQ(device->GetClipboard(), "come!");
    Wait(4);
    EXPECT_TRUE(engine::VisibleTexts().empty());
  }
}

TEST_F(SharingTest, APostOpensThePageWithItsTextEscaped) {
  std::optional<Sharing::PostResult> result;
  Sharing::PostToSocial("a&b #c", "", "", [&](auto given) { result = given; });
  Step();
  EXPECT_EQ(result, Sharing::PostResult::Success);
  // Left raw, the & would end the text value and the # would begin a fragment. The url key stays
  // even when it has no value.
  EXPECT_THAT(device->OpenedUrls(), testing::ElementsAre(options.settings.pages.post + "?text=a%26b%20%23c&url="));
}

// After a slash where it can, within a name where it must, in even pieces, and never inside a character.
TEST(NoticeTest, APathIsBrokenIntoLinesOfTheLength) {
  // Kivora-saves-0123-K has 19 characters and needs three lines of at most 9, so it is cut 7, 7, 5
  // rather than 9, 9, 1. With a kana counted as two columns, /ことりの measures exactly 9.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/a/b", "/home/a/b"},
      {"/home/someone/.local/share", "/home/\nsomeone/\n.local/\nshare"},
      {"/abcdefghijkl/x", "/abcdef\nghijkl/x"},
      {"/ことりのカフェ/x", "/ことりの\nカフェ/x"},
      {"/a/en-7/Kivora-saves-0123-K", "/a/en-7/\nKivora-\nsaves-0\n123-K"},
      {"/a/b/ことりのカフェです/x", "/a/b/\nことり\nのカフ\nェです/x"},
  };
  for (const auto& [path, lines] : cases) EXPECT_EQ(Notice::BrokenPath(path, 9), lines) << path;
}

}  // namespace
}  // namespace Qb::Kivo
