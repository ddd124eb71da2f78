/*
 * Checks the help texts and pictures at their source, without opening a screen. The fixture
 * supplies a locale manager and an asset library; the tests set the language on the first, put
 * picture sets into the second and ask HelpDataStorage for lists or sprites. HelpDataStorage keeps
 * its loaded set between calls, so the order of the requests matters and the fixture drops that
 * cache at the end.
 */
#include "screens/help/HelpDataStorage.h"

#include "data/help/HelpDataStorage_Data.h"
#include "framework/locale/LocaleManager.h"
#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

using enum eLocaleLanguage;

class HelpDataStorageTest : public support::EngineTest {
 protected:
  // The cache is static and would carry one test's pictures into the next.
  ~HelpDataStorageTest() override { HelpDataStorage::DropCache(); }

  // The sets are told apart by the width of their one picture.
  void AddSet(std::string_view suffix, float width) {
    auto set = std::make_shared<HelpDataSpriteScObject>();
    set->spriteList.Add({"image01", Sprite{.region = {0, 0, width, 1}}});
    library.Add(HelpDataSpriteListInfo::PathOf(suffix), set);
  }
  // Gives the width of the sprite a marker leads to, or 0 if there is none. "!image01!" finds the
  // entry stored as "image01".
  float WidthIn(eLocaleLanguage language, std::string marker = "!image01!") {
    locale.m_now_language = language;
    return HelpDataStorage::GetImageSprite(std::move(marker)).Size().x;
  }

  LocaleManager& locale = Top().AddChild("Locale").Add<LocaleManager>();
  // Members are built in the order they are declared, and this one needs the node of the one
  // above.
  DataAssetLibrary& library = locale.GetNode().Add<DataAssetLibrary>();
};

TEST_F(HelpDataStorageTest, ListsFollowTheLanguageTheTopicAndThePlatform) {
  using Row = HelpDataStorageHelpData;
  const struct {
    eLocaleLanguage language;
    int kind, category, topic, platform;
    size_t count;
    std::string first;
  } kCases[] = {
      {EN, Row::kCategory, 5, 5, -1, 1, "----"},
      {EN, Row::kTitle, 0, 5, -1, 16, "What is Kivora?"},
      {FR, Row::kTitle, 0, 0, 40, 16, "きぼらとは"},
      {JP, Row::kLine, 0, 0, -1, 7, "きぼらの世界にようこそ！"},
      {EN, Row::kLine, 0, 4, 0, 21, "You can check the list of"},
      {EN, Row::kLine, 0, 16, -1, 0, ""},
      {EN, Row::kTitle, 1, 0, -1, 0, ""},
      {EN, Row::kTitle, 0, 0, 9, 0, ""},
  };
  // The leftover line must go: if CreateList() only appended, the first case would count 2 lines
  // instead of 1.
  HelpDataStorage::Lines list{"left over"};
  // The topics run from 0 to 15, so topic 16 is one past the end and gives an empty list, as do an
  // unknown category or platform. French falls back to the Japanese texts.
  for (const auto& test : kCases) {
    locale.m_now_language = test.language;
    HelpDataStorage::CreateList(list, test.category, test.topic, test.platform, test.kind);
    EXPECT_EQ(list.size(), test.count) << test.first;
    EXPECT_EQ(list.empty() ? "" : list.front(), test.first);
  }
}

TEST_F(HelpDataStorageTest, APictureSetIsLoadedOnlyWhenTheSuffixChanges) {
  AddSet("jp", 10);
  // Only the Japanese set exists so far, so English finds nothing, and that result is kept.
  EXPECT_EQ(WidthIn(EN), 0);
  AddSet("en", 20);
  // French shares the suffix "en" with English. The suffix has not changed, so the set just added
  // is not looked for yet.
  EXPECT_EQ(WidthIn(FR), 0);
  EXPECT_EQ(WidthIn(JP), 10);
  // Japanese came between, so the suffix changes back and the English set is loaded at last.
  EXPECT_EQ(WidthIn(FR), 20);
  EXPECT_EQ(WidthIn(EN, "!image02!"), 0);
}

}  // namespace
}  // namespace Qb::Kivo
