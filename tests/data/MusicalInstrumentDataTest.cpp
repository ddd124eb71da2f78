/*
 * Checks the instrument table's layout and its cue lists, which are flat lists of pairs: a value
 * of 0, 1 or 2, then the time at which it starts. Times are measured against the loop length from
 * kSongMeters. Each song has 29 rows, the base track with instrument -1 first, then instruments 0
 * to 27.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/DataSet.h"
#include "data/music/SongMeter.h"

namespace Qb::Kivo {
namespace {

using Set = MusicalInstrumentDataSet;

TEST(MusicalInstrumentData, RowsGoBySongThenInstrument) {
  EXPECT_EQ(DataSet::MusicalInstrument.Count(), 261);
  for (const auto& [song, instrument, name] :
       {std::tuple(0, -1, "bgm000_base"), std::tuple(3, 14, "bgm003_kusabue"), std::tuple(8, 27, "bgm008_oboe")}) {
    // Song 3 with instrument 14 is row 87 + 14 + 1 = 102, and the last row is 232 + 27 + 1 = 260.
    const auto& row = DataSet::MusicalInstrument[29 * song + instrument + 1];
    EXPECT_EQ(Set::Find(song, instrument), &row);
    EXPECT_EQ(row.FileName, name);
    EXPECT_EQ(row.LoopFlag, instrument >= 0);
  }
  // The formula alone would turn {0, 28} into row 29, the base track of song 1, so Find has to
  // check both ranges.
  for (const auto& [song, instrument] : {std::pair(9, 0), {-1, 0}, {0, 28}, {1, -2}}) {
    EXPECT_EQ(Set::Find(song, instrument), nullptr);
  }
}

TEST(MusicalInstrumentData, EveryCueAndEmissionLiesInItsLoop) {
  constexpr double kLatest[] = {37.616, 37.629, 40.359, 47.647, 30.519, 43.724, 32.333, 53.812, 56.261};
  for (int song = 0; song < kMusicCount; ++song) {
    double latest = 0;
    for (int instrument = -1; instrument < 28; ++instrument) {
      latest = std::max(latest, Set::Find(song, instrument)->MusicAnimeArray.back());
    }
    EXPECT_EQ(latest, kLatest[song]);
    EXPECT_LT(std::max(latest, DataSet::EffectTiming[song].EmitArray.back()), kSongMeters[song].LoopSeconds());
  }
}

TEST(MusicalInstrumentData, PartsKeepTheRulesOfCueLists) {
  std::set<std::vector<double>> different;
  std::multiset<size_t> cueCounts;
  std::vector<std::string> repeating, mostlyResting;
  std::vector<double> earliest(kMusicCount, 1e9);
  int fromTheTop = 0;
  for (const auto& row : DataSet::MusicalInstrument) {
    if (row.MusicalInstrumentID == kBaseTrackID) continue;
    const auto& cues = row.MusicAnimeArray;
    const double loop = kSongMeters[row.GroupID].LoopSeconds();
    double playing = 0;
    EXPECT_NE(cues.at(0), 0) << row.FileName;
    for (size_t i = 0; i < cues.size(); i += 2) {
      const bool last = i + 2 == cues.size();
      EXPECT_THAT(cues[i], testing::AnyOf(0, 1, 2)) << row.FileName;
      // A cue lasts until the next one starts, and the last until the loop ends. With a loop of
      // 10, the cues 1 at 0, 0 at 5 and 2 at 8 play for 5 + 2 = 7.
      if (cues[i] != 0) playing += (last ? loop : cues[i + 3]) - cues[i + 1];
      if (!last && cues[i] == cues[i + 2]) repeating.push_back(row.FileName);
    }
    if (playing < loop / 2) mostlyResting.push_back(row.FileName);
    different.insert(cues);
    cueCounts.insert(cues.size() / 2);
    earliest[row.GroupID] = std::min(earliest[row.GroupID], cues[1]);
    fromTheTop += cues[1] == 0;
  }
  EXPECT_EQ(fromTheTop, 107);
  EXPECT_THAT(earliest, testing::ElementsAre(0.671, 0, 0, 0, 3.146, 0, 0, 0, 0));
  // The multiset is sorted, so its last entry is the largest number of cues.
  EXPECT_EQ(*cueCounts.rbegin(), 20u);
  EXPECT_EQ(cueCounts.count(20), 13u);
  EXPECT_EQ(cueCounts.count(1), 2u);
  EXPECT_THAT(repeating, testing::ElementsAre("bgm000_uklele"));
  EXPECT_THAT(mostlyResting,
              testing::ElementsAre("bgm000_xylophone", "bgm000_piccolo", "bgm000_harp", "bgm000_kusabue",
                                   "bgm000_uklele", "bgm001_harmonica", "bgm006_a_guitar", "bgm006_a_bass"));

  // The piccolo and the grass flute move together in the first six songs, and no other two parts ever do.
  EXPECT_EQ(different.size(), 252u - 6);
  // These six equal pairs account for all six lists missing from the 252, so no other two parts
  // can match.
  for (int song = 0; song < 6; ++song) {
    EXPECT_EQ(Set::Find(song, 1)->MusicAnimeArray, Set::Find(song, 14)->MusicAnimeArray);
  }
}

}  // namespace
}  // namespace Qb::Kivo
