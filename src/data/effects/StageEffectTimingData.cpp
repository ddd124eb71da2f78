/*
 * Supplies the times at which effects burst in each song and the point in each effect's burst that
 * a photo shows. BuildTimings flattens a plain list of seconds per song into the pairs that
 * EmitCount and EmitTime expect, and BuildShotTime makes one row per effect ID. In both tables the
 * index is the ID, so the literals have to stay in song and effect order.
 */
#include "data/effects/StageEffectTimingData.h"

#include "data/effects/StageEffectData.h"
#include "data/music/MusicData.h"

namespace Qb::Kivo {
namespace {

constexpr float kShotSeconds[kStageEffectCount] = {10, 0.6f, 0.8f, 1.9f, 0.3f, 2.6f, 1.5f, 1.5f};
constexpr float kNoShot = -1.f;

std::vector<StageEffectTimingData> BuildTimings() {
  // clang-format off
  const std::vector<double> secondsBySong[kMusicCount] = {
      {0, 4.247, 8.495, 12.743, 13.805, 14.867, 15.663, 16.991, 19.115, 21.238,
       23.362, 25.486, 27.61, 29.734, 31.858, 32.92, 33.982, 36.106, 37.168},  // 0
      {2.068, 5.172, 6.724, 8.275, 9.827, 11.379, 14.482, 17.586, 19.137, 20.689,
       22.241, 23.793, 25.344, 26.896, 28.448, 29.999, 31.551, 33.103, 34.655},  // 1
      {0, 2.4, 4.8, 7.2, 9.6, 12, 14.4, 15.3, 16.5, 19.2,
       21.6, 24, 26.4, 28.8, 31.2, 33.6, 36, 37.2},  // 2
      {1.09, 3.272, 7.636, 12, 14.181, 16.363, 18.545, 20.727, 22.909, 24,
       25.09, 27.272, 29.454, 31.636, 33.545, 35.727, 38.181, 40.363, 42.545, 44.727},  // 3
      {0, 1.935, 3.87, 6.29, 7.741, 9.677, 11.612, 14.032, 15.483, 17.419,
       19.354, 21.29, 23.225, 24.516, 25.161, 26.612, 27.096, 28.064, 29.032},  // 4
      {0, 3.84, 7.679, 11.519, 15.359, 19.199, 23.039, 24.719, 26.879, 28.559,
       30.719, 32.399, 34.559, 36.239, 38.399, 40.319, 41.279, 42.239},  // 5
      {0, 3, 6, 9, 12, 15, 18, 19.5, 21, 24,
       25.5, 27, 28.5, 30, 31.5, 32},  // 6
      {1.172, 4.286, 5.458, 8.959, 10.139, 13.631, 14.809, 18.309, 19.095, 21.435,
       23.765, 28.427, 33.117, 37.792, 40.132, 42.465, 47.142, 51.818},  // 7
      {3.14, 10.361, 12.765, 18.05, 25.297, 27.681, 30.078, 32.468, 34.876, 37.286,
       39.671, 42.072, 44.476, 46.872, 49.285, 51.652, 54.045},  // 8
  };
  // clang-format on
  std::vector<StageEffectTimingData> timings(kMusicCount);
  for (int song = 0; song < kMusicCount; ++song) {
    timings[song].GroupID = song;
    for (const double seconds : secondsBySong[song]) {
      // The 0 fills the even slot, because EmitTime reads index 2 * emission + 1. For song 0,
      // emission 1 comes from index 3, which is 4.247 s.
      timings[song].EmitArray.push_back(0);
      timings[song].EmitArray.push_back(seconds);
    }
  }
  return timings;
}

// IDs from kStageEffectCount up have no entry in kShotSeconds, so the test has to come before the
// read. They get -1, which Hundredths turns into -100.
StageEffectTimeData BuildShotTime(int id) { return {id, id < kStageEffectCount ? kShotSeconds[id] : kNoShot}; }

}  // namespace

constinit const Table<StageEffectTimingData> StageEffectTimingDataSet::StageEffectTimingDataList{
    BuiltOnce<BuildTimings>};
constinit const Table<StageEffectTimeData> StageEffectTimeDataSet::StageEffectTimeDataList{
    BuiltOnce<RowsByID<kStageEffectCapacity, BuildShotTime>>};

}  // namespace Qb::Kivo
