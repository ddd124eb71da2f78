/*
 * Tests which language the game starts in, what is saved of it, and the texts that follow from it.
 * Start restarts the engine under a given device locale and adds a LocaleManager with given
 * settings, so calling it twice plays two runs over the same saved file. A requested language may
 * be disabled, and then another one is effective, which the tests keep apart. The later tests go
 * through the tables of texts by id and compare the languages with one another.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataSet.h"
#include "engine/widgets/Image.h"
#include "framework/locale/LocaleEasyAutoChange.h"
#include "framework/locale/LocaleManager.h"
#include "framework/locale/LocaleText.h"
#include "framework/locale/LocaleTextNames.h"
#include "framework/locale/Numbers.h"
#include "framework/locale/TextMarkup.h"
#include "support/EngineTest.h"

namespace Qb::Kivo {
namespace {

using enum eLocaleLanguage;

class LocaleTest : public support::EngineTest {
 protected:
  LocaleManager& Start(std::string_view deviceLocale = "en_US", LocaleManagerObject settings = {}) {
    options.locale = platform::UserLocale::Parse(deviceLocale);
    Restart();
    // The manager picks its language from the settings when it starts, so they are put in place
    // while the scope is open. It closes on return, and callers can ask for the language without a
    // Step.
    BuildScope scope;
    auto& manager = Top().AddChild("Managers").Add<LocaleManager>();
    manager.m_selfObject = std::make_shared<LocaleManagerObject>(std::move(settings));
    return manager;
  }

  std::filesystem::path File() const { return DataFile("languageFile.sav"); }

  // The three integers in use, without the reserved ones.
  void WriteLanguageFile(uint8_t language) {
    std::filesystem::create_directories(options.folders.data);
    // Four bytes to a number, highest first: 0, 1 and the language, whose last byte is streamed as
    // a raw character. The length of 11 is given because the literal holds zero bytes, at the
    // first of which it would otherwise end.
    std::ofstream(File(), std::ios::binary) << std::string("\0\0\0\0\0\0\0\1\0\0\0", 11) << language;
  }
};

TEST_F(LocaleTest, TheFirstStartTakesTheDevicesLanguageIfItIsEnabled) {
  LocaleManagerObject all;
  // Six entries for five languages: the last entry has no effect, so with five French would stay
  // disabled.
  all.m_languageEnables.assign(6, true);
  LocaleManagerObject ignoreDevice;
  ignoreDevice.m_initPlayUseDeviceLanguage = false;
  const struct {
    const char* device;
    LocaleManagerObject settings;
    eLocaleLanguage expected;
  } cases[] = {{"ja_JP.UTF-8", {}, JP}, {"de_DE", {}, EN},  {"fr_FR", {}, EN},          {"fr_FR", all, FR},
               {"zh_TW", all, TW},      {"zh_CN", all, CN}, {"en_US", ignoreDevice, JP}};
  for (const auto& test : cases) {
    // A saved choice from the case before would make this a later start, in which the device is
    // not asked.
    std::filesystem::remove(File());
    const LocaleManager& manager = Start(test.device, test.settings);
    EXPECT_EQ(manager.GetGameLanguage(), test.expected) << test.device;
    EXPECT_EQ(manager.m_now_language, test.expected) << test.device;
  }
}

TEST_F(LocaleTest, ASavedChoiceOutlivesTheRunAndBeatsTheDevice) {
  Start().SetLocaleLanguage(JP, true, true);
  // Ten numbers of four bytes, reserved ones included.
  EXPECT_EQ(std::filesystem::file_size(File()), 40u);
  EXPECT_TRUE(Start().IsSelectLangJapanese());

  // Without the last argument the choice holds for this run only, so the next start reads the
  // saved Japanese again.
  LocaleManager::Instance()->SetLocaleLanguage(EN, true, false);
  EXPECT_TRUE(Start().IsSelectLangJapanese());
}

TEST_F(LocaleTest, ADisabledRequestStillChoosesTheMasterDatasTexts) {
  // TW is not enabled by default. The game's own texts fall back to English, while the master data
  // follows the request and gives the Chinese place name.
  WriteLanguageFile(static_cast<uint8_t>(TW));
  EXPECT_EQ(Start().GetCultureInfo(), "en-US");
  // A second manager must not disturb the language that the first has set.
  Top().AddChild("Duplicate").Add<LocaleManager>();
  Step();
  EXPECT_EQ(LocaleTextNames::GetLocaleText(TextId::kTerms), "Terms and Conditions");
  EXPECT_EQ(DataSet::GetPlaceName(1), "河邊");

  Restart();
  EXPECT_EQ(DataSet::Language(), JP);
}

TEST_F(LocaleTest, ALanguageThatDoesNotExistIsAFirstStart) {
  WriteLanguageFile(5);
  EXPECT_EQ(Start("ja_JP").GetGameLanguage(), JP);
  // Japanese again, though the device is English: the first start above has replaced the bad
  // number with its own choice, and this run reads it.
  EXPECT_EQ(Start("en_US").GetGameLanguage(), JP);
}

TEST_F(LocaleTest, TheLastEntryOfTheEnablesIsNeverEffective) {
  // A language counts if its entry is true and is not the last one. Five entries thus allow CN but
  // not FR, which falls back to EN. With two entries EN itself is the last and gives way to JP, as
  // it does with an empty list or with locales switched off.
  const struct {
    bool localeEnable;
    std::vector<bool> enables;
    eLocaleLanguage requested, effective;
  } cases[] = {
      {true, {true, true, true, true, true}, CN, CN},
      {true, {true, true, true, true, true}, FR, EN},
      {true, {true, true, false, false, true}, TW, EN},
      {true, {true, true}, EN, JP},
      {true, {}, EN, JP},
      {false, {true, true, true}, EN, JP},
  };
  for (const auto& test : cases) {
    LocaleManagerObject settings;
    settings.m_localeEnable = test.localeEnable;
    settings.m_languageEnables = test.enables;
    EXPECT_EQ(Start("en_US", settings).CheckCanUseLanguage(test.requested), test.effective) << &test - cases;
  }
}

TEST_F(LocaleTest, ARefreshReachesHiddenComponentsToo) {
  LocaleManager& manager = Start("ja_JP");
  Node& panel = Top().AddChild("Panel");
  auto& terms = panel.AddChild("Terms").Add<LocaleText>(TextId::kTerms);
  auto& title = panel.AddChild("Title").Add<LocaleText>(TextId::kVisitsTitle, TextStyle{}, true);
  auto& fixed = panel.AddChild("Fixed").Add<LocaleText>();
  // This one has no text id, so a refresh must leave its text alone.
  fixed.SetText("123");
  terms.GetNode().Add<LocaleEasyAutoChangeTextSize>().sizeList = {40, 30};
  // The list has one size, for the first language alone. Under English there is no entry to take,
  // and the size stays 50.
  title.GetNode().Add<LocaleEasyAutoChangeTextSize>().sizeList = {50};
  auto& image = panel.Add<Image>();
  auto& changer = panel.Add<LocaleEasyAutoChangeImage>();
  // The second sprite, the one for English, is empty, so the first must serve in its place.
  changer.sprite = {Sprite::Of(std::make_shared<RenderTarget>(8, 4)), Sprite{}};
  changer.isImageSetNativeSize = true;
  Step();
  EXPECT_EQ(terms.Text(), "利用規約");
  EXPECT_EQ(terms.FontSize(), 40);
  EXPECT_EQ(title.Text(), "<color=#FF6704>来た回数</color>");

  // Cleared so that the check below can pass only if the refresh sets the sprite again, on a panel
  // that is switched off.
  image.SetSprite({});
  panel.SetActive(false);
  manager.SetLocaleLanguage(EN, true, false);
  manager.RefreshLocaleTextAll();
  EXPECT_EQ(terms.Text(), "Terms and Conditions");
  EXPECT_EQ(terms.FontSize(), 30);
  EXPECT_EQ(title.FontSize(), 50);
  EXPECT_EQ(fixed.Text(), "123");
  EXPECT_EQ(image.GetSprite(), changer.sprite[0]);
  EXPECT_EQ(panel.Size(), Vec2(8, 4));
}

TEST_F(LocaleTest, SystemTextsAreEmptyWhereALanguageHasNone) {
  const struct {
    int id;
    eLocaleLanguage language;
    const char* text;
  } cases[] = {{-1, EN, ""},          {150, JP, ""},       {377, JP, ""},          {1, TW, ""},
               {0, CN, "简体字"},     {0, FR, "français"}, {318, TW, "※翻訳不要"}, {2, eLocaleLanguage{7}, "利用規約"},
               {58, EN, " received!"}};
  for (const auto& test : cases)
    EXPECT_EQ(LocaleTextNames::GetLocaleText(test.id, test.language), test.text) << test.id;

  // The braces in the address must come through as they are and not be taken for a field to fill
  // in.
  options.settings.pages.gameEn = "https://a.example/{x}";
  Restart();
  EXPECT_EQ(LocaleTextNames::GetLocaleText(TextId::kShareFooter, EN),
            "Game details here ↓\nhttps://a.example/{x}\n#Kivora #きぼら");
}

// The game's own texts past the numbered ones are there in both complete languages.
TEST_F(LocaleTest, TheGamesOwnTextsHaveJapaneseAndEnglish) {
  int texts = 0;
  for (int id = LocaleTextNames::LOCALE_TEXT_NAMES_ID_MAX + 1; id < 1000; ++id) {
    const std::string japanese = LocaleTextNames::GetLocaleText(id, JP),
                      english = LocaleTextNames::GetLocaleText(id, EN);
    EXPECT_EQ(japanese.empty(), english.empty()) << id;
    texts += !english.empty();
  }
  // Guards the loop: if the ids moved out of its range, each pair would be empty on both sides and
  // pass.
  EXPECT_GE(texts, 23);
}

// A failed photo save says so on a line of its own, and the reason after a blank line, in every language that has it.
TEST_F(LocaleTest, APhotoThatFailedToSaveIsToldApartFromWhy) {
  constexpr std::string_view kFailed = "写真の保存に失敗しました\n\n";
  int failures = 0;
  for (int id = 0; id < 1000; ++id) {
    if (!LocaleTextNames::GetLocaleText(id, JP).starts_with(kFailed)) continue;
    ++failures;
    for (const eLocaleLanguage language : {EN, FR}) {
      const std::string text = LocaleTextNames::GetLocaleText(id, language);
      // Not every language has each text, and a missing one is no failure here.
      if (text.empty()) continue;
      const size_t firstBreak = text.find('\n');
      // Has to stop the test, since substr throws when it is given npos.
      ASSERT_NE(firstBreak, std::string::npos) << text;
      EXPECT_EQ(text.substr(firstBreak, 2), "\n\n") << id << ": " << text;
    }
  }
  // The messages are found by their Japanese opening, so a change to that opening would leave
  // nothing to check but for this count.
  EXPECT_EQ(failures, 3);
}

// An amount counts by the rules of the effective language and groups its digits as that language writes them, whatever
// the device's locale.
TEST_F(LocaleTest, AnAmountTakesItsWordsForItsCountFromTheTexts) {
  // Zero takes the plural in English, and Japanese has one form for all counts. The German and
  // Hindi devices would write 2.600 and 9,99,999 by their own rules, so these cases show that the
  // device has no say.
  const struct {
    eLocaleLanguage language;
    const char* deviceLocale;
    int pointType;
    int64_t amount;
    const char* text;
  } cases[] = {{EN, "en_US", 0, 1, "1 feather"},
               {EN, "en_US", 0, 2600, "2,600 feathers"},
               {EN, "en_US", 1, 1, "1 Rainbow feather"},
               {EN, "en_US", 1, 0, "0 Rainbow feathers"},
               {JP, "ja_JP", 0, 1, "羽1"},
               {JP, "ja_JP", 1, 999'999, "虹色の羽999,999"},
               {EN, "de_DE", 0, 2600, "2,600 feathers"},
               {EN, "hi_IN", 1, 999'999, "999,999 Rainbow feathers"},
               {JP, "de_DE", 0, 2600, "羽2,600"}};
  for (const auto& test : cases) {
    Start(test.deviceLocale).SetLocaleLanguage(test.language, true, false);
    EXPECT_EQ(PointsText(test.pointType, test.amount), test.text);
  }
}

// A placeholder is a bracketed Japanese word, so outside Japanese it is told from a highlight by its first byte.
std::multiset<std::string> Placeholders(const std::string& text) {
  constexpr std::string_view kOpen = "【";
  // A multiset, so a placeholder that stands twice in one language must stand twice in the other.
  std::multiset<std::string> found;
  for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at + 1)) {
    // Bytes of 0x80 and above begin a character outside ASCII, so 【曲】 is taken and a highlight
    // such as 【24】 is not. The part kept leaves out the closing bracket.
    if (text[at + kOpen.size()] & 0x80) found.insert(text.substr(at, text.find("】", at) - at));
  }
  return found;
}

TEST_F(LocaleTest, FrenchCoversItsIdsAndKeepsEveryPlaceholder) {
  for (int id = 0; id <= LocaleTextNames::LOCALE_TEXT_NAMES_ID_MAX; ++id) {
    SCOPED_TRACE(id);
    const std::string english = LocaleTextNames::GetLocaleText(id, EN);
    const std::string french = LocaleTextNames::GetLocaleText(id, FR);
    // The ids that French covers. The comparison works both ways: a gap inside these ranges fails,
    // and so does a French text outside them.
    const bool translated = !english.empty() && (id <= 94 || (id >= 300 && id <= 318) || id == 320);
    EXPECT_EQ(!french.empty(), translated);
    if (translated) {
      EXPECT_EQ(Placeholders(french), Placeholders(english));
    }
  }
}

TEST(TextMarkup, AValueThatHoldsItsOwnPlaceholderIsPutInOnce) {
  // The value put in holds the placeholder itself. The search must go on behind it, or the
  // replacing would never end.
  EXPECT_EQ(ReplaceAll("【曲】と【曲】", Placeholder::kSong, "a【曲】"), "a【曲】とa【曲】");
  // The brackets nest: the outer pair becomes red and the inner one orange, each closed by its own
  // tag.
  EXPECT_EQ(ConvertKakkoToRichTextColorTag("『※【24】』"), "<color=#FF0000>※<color=#FF6704>24</color></color>");
}

}  // namespace
}  // namespace Qb::Kivo
