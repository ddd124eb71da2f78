/*
 * Flattens hand-placed points into one row for each pair of place and effect, telling where the
 * effect appears on that place's stage. LaidOutPoints holds the points by place; BuildRows pads
 * every place to the full twenty effects and writes the points out as plain numbers. Rows come out
 * by place, in the order of kPlacesWithRows, and then by effect.
 */
#include "data/effects/StageEffectPosData.h"

#include <map>

#include "data/effects/StageEffectData.h"

namespace Qb::Kivo {
namespace {

using Points = std::vector<DataPoint>;

// Decides which places get rows and in what order. A place laid out below but not listed here
// would be left out. Place 31 is at position 9, so its twenty rows are 180 to 199 of 260.
constexpr int kPlacesWithRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 30, 31, 32, 33, 34};
constexpr DataPoint kAboveTheStage{0, 13.69f};  // confetti falls from beyond the picture

// For each place on offer, a line an effect.
std::map<int, std::vector<Points>> LaidOutPoints() {
  // clang-format off
  return {
      {0, {
          {kAboveTheStage},
          {{-5.84f, -0.15f}, {-1.77f, -4.44f}, {6.86f, -2.23f}, {5.18f, 4.61f}, {-0.53f, -0.17f}, {-3.43f, 4.88f}},
          {{-2.92f, -2.52f}, {4.52f, -7.02f}, {-5.34f, -5.62f}},
          {{-1.75f, -4.5f}, {5.22f, 4.63f}, {6.86f, -2.26f}, {-5.87f, -0.19f}, {-3.46f, 4.93f}, {-0.53f, -0.18f}},
          {{8.72f, 6.6f}, {-2.24f, 8.33f}, {-6.74f, 5.81f}, {3.24f, 8.41f}},
          {{-4.06f, 8.34f}, {2.38f, 8.2f}, {7.81f, 1.5f}, {-7.22f, 4.55f}},
          {{0.91f, 5.42f}, {7.07f, 1.97f}, {-1.48f, 2.3f}, {-7.56f, 4.18f}},
          {{0.97f, 5.74f}, {-6.8f, 6.9f}, {7.16f, 7.8f}, {-0.92f, 8.76f}},
      }},
      {1, {
          {kAboveTheStage},
          {{3.49f, 5.39f}, {-1.02f, -3.64f}, {6.79f, 3.13f}, {-6.83f, -4.07f}, {-2.25f, 1.72f}, {-6.44f, 4.34f}},
          {{-3.97f, -6.11f}, {8.12f, 0.56f}, {1.56f, 1.52f}},
          {{-0.94f, -3.53f}, {-2.4f, 1.67f}, {-6.48f, 4.4f}, {-6.79f, -3.91f}, {3.46f, 5.5f}, {6.9f, 3.12f}},
          {{7.32f, 8.56f}, {1.98f, 8.8f}, {-2.18f, 7.53f}, {-8.44f, 8.33f}},
          {{-6.53f, 7.32f}, {3.54f, 9.49f}, {0.25f, 6.94f}, {6.84f, 6.28f}},
          {{0.26f, 4.76f}, {-3.83f, 7.5f}, {8.04f, 5.29f}, {5.23f, 9}},
          {{5.09f, 7.36f}, {-5.01f, 8.59f}, {-3.24f, 5.9f}, {-0.61f, 8.95f}},
      }},
      {2, {
          {kAboveTheStage},
          {{-7.45f, -2.53f}, {3.43f, -0.51f}, {7.45f, -0.44f}, {6.87f, 4.65f}, {-1.94f, 1.01f}, {-4.15f, 5.39f}},
          {{-6.83f, -0.69f}, {-1, -4.73f}, {7.03f, -5.57f}},
          {{3.38f, -0.58f}, {6.72f, 4.75f}, {-1.94f, 1.28f}, {7.45f, -0.12f}, {-4.05f, 5.61f}, {-7.35f, -2.28f}},
          {{-2.64f, 9.53f}, {-7.71f, 7.87f}, {6.77f, 8.37f}, {3.1f, 8.91f}},
          {{-0.98f, 5.52f}, {3.14f, 3.14f}, {3.51f, 7.29f}, {-6.07f, 8.8f}, {7.24f, 6.91f}},
          {{-4.54f, 7.84f}, {1.24f, 2.74f}, {2.22f, 6.06f}, {8.58f, 6.79f}},
          {{-0.42f, 9.7f}, {1.48f, 8.76f}, {-0.6f, 7.61f}, {6.09f, 7.19f}},
      }},
      {31, {
          {kAboveTheStage},
          {{-0.04f, 1.52f}, {1.18f, -3.15f}, {6.57f, 0.67f}, {-3.92f, -1.29f}, {0.22f, 5.24f}, {-5.12f, 3.81f}},
          {{-2.43f, 1.07f}, {-7.48f, -2.79f}, {5.22f, -3.68f}},
          {{0.21f, 5.11f}, {-5.09f, 3.69f}, {-3.97f, -1.46f}, {1.01f, -3.34f}, {6.77f, 0.78f}, {0.03f, 1.71f}},
          {{6.34f, 7.94f}, {-1.81f, 7.7f}, {3.59f, 9.33f}, {-7.08f, 9}},
          {{4.23f, 7.41f}, {-0.29f, 9.19f}, {8.23f, 8.35f}, {-7.7f, 5.58f}},
          {{-8.68f, 7.45f}, {-2.5f, 5.78f}, {3.77f, 5.29f}, {7.66f, 4.24f}},
          {{-4.13f, 7.36f}, {-2.94f, 9.38f}, {2.22f, 8.1f}, {5.92f, 5.43f}},
      }},
      {33, {
          {kAboveTheStage},
          {{-0.48f, -1.52f}, {2.47f, -3.11f}, {-6.35f, -2.98f}, {5.1f, 1.66f}, {1.09f, 2.76f}, {-3.65f, 1.68f}},
          {{-2.85f, -2.28f}, {-6.7f, -6.49f}, {0.19f, -6.41f}},
          {{0.98f, 2.87f}, {-0.3f, -1.41f}, {-3.57f, 1.91f}, {5.13f, 1.6f}, {2.5f, -2.97f}, {-6.21f, -2.78f}},
          {{2.03f, 5.93f}, {-3.72f, 5.67f}, {6.72f, 6.05f}, {-6.14f, 5.58f}},
          {{-1.36f, 5.61f}, {8.31f, 5.27f}, {-0.42f, 7.09f}, {-6.93f, 3.32f}},
          {{4.41f, 5.45f}, {-4.66f, 7.09f}, {1.99f, 8.28f}, {7.68f, 7.62f}},
          {{-2.24f, 8.51f}, {4.68f, 7.7f}, {-4.95f, 4.15f}, {8.33f, 3.27f}, {-6.86f, -2.3f}},
      }},
  };
  // clang-format on
}

std::vector<StageEffectPosData> BuildRows() {
  // A copy of its own, since the loop below adds places to the map and lengthens their lists.
  auto pointsByPlace = LaidOutPoints();
  std::vector<StageEffectPosData> rows;
  for (const int place : kPlacesWithRows) {
    // The lookup inserts an empty list for a place without a layout, such as 3, so it needs no
    // case of its own.
    std::vector<Points>& pointsByEffect = pointsByPlace[place];
    // Laid-out effects keep their points and the rest get a single point at the origin. Place 0
    // has eight lists and gains twelve; place 3 gains all twenty. No list is left without a point.
    pointsByEffect.resize(kStageEffectCapacity, Points{DataPoint{0, 0}});
    for (int effect = 0; effect < kStageEffectCapacity; ++effect) {
      StageEffectPosData row{.GroupID = place, .StageEffectID = effect};
      for (const DataPoint& point : pointsByEffect[effect]) {
        // Pairs are stored as x, y, x, y, so the length is twice the number of points. Effect 2 on
        // place 0 has three points and gives six numbers, beginning -2.92, -2.52, 4.52, -7.02.
        row.XYArray.push_back(point.x);
        row.XYArray.push_back(point.y);
      }
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace

constinit const Table<StageEffectPosData> StageEffectPosDataSet::StageEffectPosDataList{BuiltOnce<BuildRows>};

}  // namespace Qb::Kivo
