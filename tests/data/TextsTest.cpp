/*
 * Checks the texts in the languages the game can show: that they fit their windows, that needed
 * ones exist and that none is borrowed from another language. The tests switch the one current
 * language with SetLanguage and then read through DataSet, whose answers follow it. The tutorial
 * test instead reads the tables of all languages side by side.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "data/DataSet.h"

namespace Qb::Kivo {
namespace {

using enum eLocaleLanguage;

// Counts the bytes that start a UTF-8 character by leaving out continuation bytes, which have the
// form 10xxxxxx. 羽 takes three bytes and counts as 1; û takes two and counts as 1.
int Characters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// The windows that show these texts do not wrap them.
testing::AssertionResult Fits(const std::string& text, int maxLines, int maxLength) {
  // A newline at the very end adds no line, so "a\nb\n" has 2. An empty text has 0 lines and fails
  // below, which makes Fits a check for missing texts too.
  int lines = 0;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line); ++lines) {
    if (Characters(line) > maxLength) return testing::AssertionFailure() << "too long: " << line;
  }
  if (lines == 0 || lines > maxLines) return testing::AssertionFailure() << lines << " lines: " << text;
  return testing::AssertionSuccess();
}

// The language outlives a test, so the destructor sets Japanese again even after a failed check.
// Tests may therefore start out in Japanese without asking for it.
class Texts : public testing::Test {
 protected:
  ~Texts() override { DataSet::SetLanguage(JP); }
};

TEST_F(Texts, EveryBirdHasItsOwnProfileThatFitsThePictureBook) {
  const struct {
    eLocaleLanguage language;
    int name, instrument, personality, species, secret;
  } limits[] = {{JP, 6, 10, 6, 12, 20}, {EN, 9, 13, 15, 24, 39}};
  for (const auto& limit : limits) {
    DataSet::SetLanguage(limit.language);
    const CharaDataText& text = DataSet::GetCharaText();
    // Names and secrets share one set, so a secret may not repeat any other text in it. The set is
    // new for each language, as a name may be the same in both.
    std::set<std::string> seen;
    for (int id = 0; id < kCharaCount; ++id) {
      EXPECT_TRUE(Fits(text.Name[id], 1, limit.name));
      EXPECT_TRUE(Fits(text.Gakki[id], 1, limit.instrument));
      EXPECT_TRUE(Fits(text.Personality[id], 1, limit.personality));
      EXPECT_TRUE(Fits(text.Kind[id], 1, limit.species));
      EXPECT_TRUE(seen.insert(text.Name[id]).second) << text.Name[id];
      for (const std::string& secret : {text.Secret1[id], text.Secret2[id], text.Secret3[id]}) {
        EXPECT_TRUE(Fits(secret, 2, limit.secret));
        EXPECT_TRUE(seen.insert(secret).second) << secret;
      }
    }
  }
}

TEST_F(Texts, EverythingOnOfferIsNamedAndDescribedWithinItsWindow) {
  const struct {
    eLocaleLanguage language;
    int name, line;
  } limits[] = {{JP, 16, 17}, {EN, 22, 37}};
  for (const auto& limit : limits) {
    DataSet::SetLanguage(limit.language);
    for (const auto* table : {&DataSet::Gohan, &DataSet::Item, &DataSet::Goods}) {
      for (const GoodsData& record : *table) {
        if (record.Type == GoodsKind::kInactive) continue;
        SCOPED_TRACE(record.ImageName);
        // The type chooses the table of texts and TextID the row in it. Inactive records are
        // skipped first, because the pointer is read unchecked.
        const GoodsDataText& text = *DataSet::GetGoodsItemGohanText(record.Type);
        EXPECT_TRUE(Fits(DataSet::GetGoodsName(record), 1, limit.name));
        EXPECT_TRUE(Fits(text.ShopInfo[record.TextID], 3, limit.line));
        EXPECT_TRUE(Fits(text.GoodsInfo[record.TextID], 3, limit.line));
      }
    }
    for (const PlaceData& place : DataSet::Place) {
      EXPECT_TRUE(place.Type == PlaceKind::kInactive || !DataSet::GetPlaceName(place).empty()) << place.ID;
    }
    for (const MusicData& song : DataSet::Music) EXPECT_NE(DataSet::GetMusicName(song), "");
    for (const auto& effect : DataSet::StageEffect)
      EXPECT_NE(DataSet::GetStageEffectDataText().Name[effect.TextID], "");
  }
}

TEST_F(Texts, FollowTheLanguageWithoutFallingBack) {
  EXPECT_EQ(DataSet::GetGoodsName(DataSet::Item[kToRainbowItemID]), "虹色の羽へ交換");
  // The same entry is empty in French below, so the placeholder must not leak into a language that
  // lacks it.
  EXPECT_EQ(DataSet::GetGohanText().Name[5], "---");
  EXPECT_EQ(DataSet::GetGoodsText().Name[35], "");
  EXPECT_EQ(DataSet::GetStageEffectDataText().Name[19], "予備");

  DataSet::SetLanguage(TW);
  EXPECT_EQ(DataSet::GetPlaceName(31), "派對風格");
  EXPECT_NE(DataSet::GetCharaName(13), DataSet::GetCharaName(14));
  // Two birds share a name here, so the rule of distinct names is tested in Japanese and English
  // only.
  EXPECT_EQ(DataSet::GetCharaName(14), DataSet::GetCharaName(27));
  EXPECT_EQ(DataSet::GetGoodsText().ShopInfo[0], "");
  EXPECT_NE(DataSet::GetGohanText().GoodsInfo[4], "");

  DataSet::SetLanguage(FR);
  EXPECT_EQ(DataSet::GetCharaName(0), "");
  EXPECT_EQ(DataSet::GetCharaText().Gakki[20], "Flûte de gazon");
  EXPECT_EQ(DataSet::GetPlaceName(31), "");
  EXPECT_EQ(DataSet::GetGohanText().Name[5], "");
}

TEST_F(Texts, TutorialMessagesShowTheSamePicturesInEveryLanguage) {
  // Gives the first picture marker of a text, or an empty string if there is none, so a
  // translation that drops the picture differs from the English one.
  const auto picture = [](const std::string& text) {
    const auto at = text.find("!image");
    return at == std::string::npos ? "" : text.substr(at, std::size("!imageN!"));
  };
  const auto& english = DataSet::TutorialText[static_cast<int>(EN)].Name;
  for (std::size_t id = 0; id < english.size(); ++id) {
    // Japanese and English must have messages at the same ids; other languages may leave one
    // empty, but where they have a text its picture must match.
    EXPECT_EQ(DataSet::TutorialText[static_cast<int>(JP)].Name[id].empty(), english[id].empty()) << id;
    for (const TutorialDataText& text : DataSet::TutorialText) {
      EXPECT_TRUE(text.Name[id].empty() || picture(text.Name[id]) == picture(english[id])) << text.Name[id];
    }
  }
}

}  // namespace
}  // namespace Qb::Kivo
