/*
 * Expands a short list of ID ranges into one record for each place and pairs the places with their
 * names in each language. BuildPlaces appends its rows in the order of kRuns, and BuildTexts hands
 * kNames to NameTexts. Both run behind constinit tables, which need no start-up code of their own
 * and so do not depend on the order in which other globals are set up.
 */
#include "data/places/PlaceData.h"

#include "data/Define.h"
#include "data/NameTexts.h"
#include "data/goods/GoodsData.h"

namespace Qb::Kivo {
namespace {

// Places that differ only in their ID.
struct Run {
  // Both ends belong to the run, so a single place has the same number twice.
  int firstID, lastID, type, soundEffect;
  const char* ambient;
  int price;
};

// The runs must ascend without a gap or an overlap, because a row's position has to equal its ID:
// {3, 29} appends 27 rows, at positions 3 to 29. To change place 40 alone, split the last run into
// 35 to 39, 40, and 41 to 50.
constexpr Run kRuns[] = {
    {0, 0, PlaceKind::kSquare, SoundEffectKind::kNone, "", 0},
    {1, 1, PlaceKind::kSquare, SoundEffectKind::kNone, "amb000_rever", 200},
    {2, 2, PlaceKind::kSquare, SoundEffectKind::kReverb, "amb001_forest", 200},
    {3, 29, PlaceKind::kInactive, SoundEffectKind::kNone, "", 500},
    {30, 30, PlaceKind::kInactive, SoundEffectKind::kReverb, "", 15},
    {31, 31, PlaceKind::kStage, SoundEffectKind::kReverb, "", 15},
    {32, 32, PlaceKind::kInactive, SoundEffectKind::kReverb, "", 500},
    {33, 33, PlaceKind::kStage, SoundEffectKind::kReverb, "", 15},
    {34, 34, PlaceKind::kInactive, SoundEffectKind::kReverb, "", 15},
    {35, 50, PlaceKind::kInactive, SoundEffectKind::kReverb, "", 500},
};

// The first number is a TextID, which BuildPlaces sets equal to the place's ID. It has to stay
// below 70, the size of PlaceDataText::Name.
constexpr NameRow kNames[] = {
    {0, {"森のひろば", "Forest Plaza", "森林廣場", "森林广场", "Place de la forêt"}},
    {1, {"水辺の島", "Riverside", "河邊", "河边", "Bord de rivière"}},
    {2, {"大きな古木", "Big old tree", "大老樹", "大老树", "Grand vieil arbre"}},
    {30, {"コンサート風", "Concert style", "", "", ""}},
    {31, {"パーティー風", "Party style", "派對風格", "派对风格", ""}},
    {33, {"和風", "Japanese style", "日式大廳", "日式大厅", ""}},
};

std::vector<PlaceData> BuildPlaces() {
  std::vector<PlaceData> places;
  for (const Run& run : kRuns) {
    for (int id = run.firstID; id <= run.lastID; ++id) {
      // The values are matched to PlaceData's fields by position, so a field added in the middle
      // shifts the rest. The ID is given twice, as ID and as TextID.
      places.push_back({id, run.type, NumberedName("bg_", id), id, run.soundEffect, run.ambient, run.price});
    }
  }
  return places;
}

std::vector<PlaceDataText> BuildTexts() { return NameTexts<PlaceDataText>(kNames); }

}  // namespace

constinit const Table<PlaceData> PlaceDataSet::PlaceDataList{BuiltOnce<BuildPlaces>};
constinit const Table<PlaceDataText> PlaceDataTextSet::PlaceDataTextList{BuiltOnce<BuildTexts>};

}  // namespace Qb::Kivo
