/*
 * Gives each place the points of its eight slots, from a hand-made layout where there is one and
 * from a computed placeholder otherwise. BuildPoints looks the place up in kLayouts and flattens
 * the points into the XY array that FindPoint reads.
 */
#include "data/places/PlacePositionData.h"

#include <algorithm>

#include "data/places/PlaceData.h"

namespace Qb::Kivo {
namespace {

constexpr int kPointCount = PlacePositionData::kPointCount;

struct Layout {
  int place;
  // The position in this array is the slot number: 0 to 2 are the sparrow, the dish and the crow,
  // and 3 to 7 are the seats, in line with kFirstSeat and kSeatCount.
  DataPoint points[kPointCount];
};

// The sparrow, the dish and the crow; below them the five seats.
// clang-format off
constexpr Layout kLayouts[] = {
    { 0, {{-0.47f, -1.31f}, {2.036f, 0.337f}, {1.862f, -5.3f},
          {-1.759f, -6.25f}, {6.82f, -4.012f}, {5.19f, 2.949f}, {-5.91f, -1.713f}, {-3.38f, 3.111f}}},
    { 1, {{6.916f, 1.94f}, {1.138f, -0.979f}, {4.375f, 0.289f},
          {-1.01f, -5.756f}, {-6.824f, -6.103f}, {-6.417f, 2.284f}, {-2.381f, -0.441f}, {3.464f, 3.368f}}},
    { 2, {{3.519f, -1.868f}, {-3.535f, -5.642f}, {2.71f, -5.11f},
          {7.279f, -2.515f}, {-2.068f, -0.77f}, {-7.61f, -4.447f}, {-4.282f, 3.447f}, {6.502f, 2.513f}}},
    {30, {{-0.07f, 0.92f}, {7.72f, -4.22f}, {6.8f, 3.34f},
          {-4.32f, 1.78f}, {1.14f, 3.36f}, {6.61f, -1.33f}, {1.89f, -5.57f}, {-4.04f, -3.44f}}},
    {31, {{-0.01f, 0.29f}, {6, 4.1f}, {3.1f, -1.08f},
          {1.079f, -4.856f}, {-4.06f, -3.09f}, {6.652f, -0.855f}, {-5.123f, 2.201f}, {0.166f, 3.577f}}},
    {32, {{2.46f, 3.33f}, {2.25f, 1.33f}, {0, -6.99f},
          {7.65f, -0.6699996f}, {5.89f, -3.72f}, {2.8f, -5.26f}, {-2.69f, -4.01f}, {-6.68f, -1.76f}}},
    {33, {{-0.416f, -2.762f}, {-7.16f, -1.53f}, {-2.32f, -6.202f},
          {-6.379f, -4.553f}, {2.453f, -4.583f}, {-3.72f, 0.108f}, {5.038f, 0.073f}, {0.939f, 1.256f}}},
};
// clang-format on

// A place that nobody has laid out has the sparrow on the diagonal and everything else three units before it.
DataPoint PlaceholderPoint(int place, int slot) {
  // For place 10 the sparrow gets (10, 10) and the seven other slots share (7, 7).
  const auto along = static_cast<float>(slot == 0 ? place : place - 3);
  return {along, along};
}

PlacePositionData BuildPoints(int place) {
  // A place without a layout, such as 3, yields the end of the array, which must not be read; the
  // loop below tests for it before it touches the points.
  const Layout* layout = std::ranges::find(kLayouts, place, &Layout::place);
  PlacePositionData record;
  for (int slot = 0; slot < kPointCount; ++slot) {
    const DataPoint point = layout == std::end(kLayouts) ? PlaceholderPoint(place, slot) : layout->points[slot];
    // x goes to the even and y to the odd positions, so slot 7 fills 14 and 15, the last two of
    // the 16 floats.
    record.XY[2 * slot] = point.x;
    record.XY[2 * slot + 1] = point.y;
  }
  return record;
}

}  // namespace

// The rows cover the IDs 0 to 50, inactive places included, which is why BuildPoints has to return
// something for an ID that kLayouts lacks.
constinit const Table<PlacePositionData> PlacePositionDataSet::PlacePositionDataList{
    BuiltOnce<RowsByID<kPlaceCount, BuildPoints>>};

}  // namespace Qb::Kivo
