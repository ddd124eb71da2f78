/*
 * Guards the generated-looking name lists in two ways. Their length, ends and sorting are fixed,
 * since an inserted or moved name would shift the indices after it. Then all names go into one
 * set, in which each asset named by a record of DataSet must be found.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/DataSet.h"
#include "data/names/BgmNames.h"
#include "data/names/SeNames.h"
#include "data/names/Texture_Names.h"
#include "data/names/XmlAnim_Kivora_Names.h"

namespace Qb::Kivo {
namespace {

// Reads from index 0 up to the first empty name, so it needs a list without gaps. A name that
// stands apart, such as the one at index 1000 of BgmNames, is not collected.
template <class Names>
std::vector<std::string> FileNames() {
  std::vector<std::string> names;
  for (int index = 0; !Names::GetFileName(index).empty(); ++index) names.push_back(Names::GetFileName(index));
  return names;
}

// Photos and layouts store these indices.
TEST(NameTables, KeepTheirOrder) {
  const struct {
    std::vector<std::string> names;
    std::size_t count;
    const char *first, *last;
  } tables[] = {
      {FileNames<BgmNames>(), 273, "amb000_rever", "bgm008_xylophone"},
      {FileNames<SeNames>(), 46, "gsound_triangle", "ssound000_25_C5_stereo"},
      {FileNames<Texture_Names>(), 288, "Texture_album_000", "Texture_place_050"},
      {FileNames<XmlAnim_Kivora_Names>(), 551, "XmlAnim_Kivora_gohan_000", "XmlAnim_Kivora_kivo_027_tati_ushiro"},
  };
  for (const auto& table : tables) {
    ASSERT_EQ(table.names.size(), table.count);
    EXPECT_EQ(table.names.front(), table.first);
    EXPECT_EQ(table.names.back(), table.last);
    // The one break: the sparrow's and the crow's animations stand before the other birds'.
    auto sortedEnd = std::ranges::is_sorted_until(table.names);
    // is_sorted_until gives the first name smaller than the one before it, or the end. The rest is
    // then checked from there, so a second break fails, while a fully sorted list leaves an empty
    // rest that passes.
    if (sortedEnd != table.names.end()) {
      EXPECT_EQ(*sortedEnd, "XmlAnim_Kivora_kivo_000_cape");
    }
    EXPECT_TRUE(std::is_sorted(sortedEnd, table.names.end()));
  }
  EXPECT_EQ(BgmNames::GetFileName(1000), "jingle00_dummy");
  EXPECT_EQ(SeNames::GetFileName(SeNames::None), "");
  EXPECT_EQ(SeNames::GetFileName(SeNames::SSOUND000_02_CS3_STEREO), "ssound000_02_Cs3_stereo");
}

TEST(NameTables, ListEveryAssetThatARecordNames) {
  // The empty name counts as listed, so a record without a sound passes.
  std::set<std::string> listed{""};
  for (const auto& names : {FileNames<BgmNames>(), FileNames<SeNames>(), FileNames<Texture_Names>()}) {
    listed.insert(names.begin(), names.end());
  }
  // Records name animations without the XmlAnim_Kivora_ prefix, as in kivo_001_ensou, so they are
  // looked up in this list and not in GetFileName.
  const auto& animations = XmlAnim_Kivora_Names::PhotoFileList;
  ASSERT_EQ(animations.Count(), 552);
  EXPECT_EQ(animations[551], "kivo_027_donut");
  listed.insert(animations.begin(), animations.end());

  const auto expectListed = [&](const std::string& name) { EXPECT_TRUE(listed.contains(name)) << name; };
  for (const CharaData& bird : DataSet::Chara) {
    for (const auto& name : {bird.FaceImageName, bird.CharaImageName, bird.CollectionImage}) {
      expectListed(TextureAssetName(name));
    }
    for (const AnimeData& slot : DataSet::CharaAnime[bird.ID].AnimeArray) expectListed(slot.XmlName);
  }
  for (const auto* table : {&DataSet::Gohan, &DataSet::Item, &DataSet::Goods}) {
    for (const GoodsData& record : *table) {
      expectListed(TextureAssetName(record.ImageName));
      expectListed(record.SoundFileName);
    }
  }
  for (const PlaceData& place : DataSet::Place) expectListed(place.AmbientFileName);
  for (const MusicData& song : DataSet::Music) {
    expectListed(song.FileName);
    expectListed(song.GuestSeName);
  }
}

}  // namespace
}  // namespace Qb::Kivo
