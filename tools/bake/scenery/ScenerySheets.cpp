/*
 * Draws PNG pictures for looking over the scenery: one sheet per goods with birds seated on it,
 * one of the dishes, one of the icons, and one picture per active place. WriteScenerySheets sets
 * the language before anything else, since captions take their names from DataSet. A Sitting picks
 * one entry of a bird's pose set for some goods, and the drawing helpers turn it into layers on an
 * Image through the shared Gallery. Sheets and places use the same helpers, so a bird sits alike
 * in both.
 */
#include "bake/scenery/ScenerySheets.h"

#include <fmt/format.h>

#include "bake/Sheet.h"
#include "data/DataSet.h"

namespace bake {
namespace {

using namespace Qb::Kivo;

constexpr int kColumns = 7;
constexpr glm::ivec2 kPropCell{460, 560};
constexpr double kGroundDepth = 50;  // goods reach this far below their origin
constexpr double kPixelsPerUnit = 100;

// One entry of a pose set.
struct Sitting {
  // The entry indexes three parallel arrays of the set: the bird's pose, the look of the goods and
  // the anchor. The bird and goods must be a pair that has a set, as the lookups are dereferenced
  // at once.
  int bird, goods, entry;

  const AnimeSetData& Set() const { return *DataSet::FindAnimeSet(bird, goods); }
  const AnimeData& BirdPose() const { return *DataSet::FindCharaAnime(bird, Set().KivoAnimeArray[entry]); }
  const AnimeData& GoodsLook() const { return *DataSet::FindGoodsAnime(goods, Set().GoodsAnimeArray[entry]); }
  int AnchorFrame() const { return Set().XYArray[entry]; }
};

void DrawBird(Gallery& gallery, Image& image, const Sitting& sitting, Placement at) {
  gallery.Draw(image, sitting.BirdPose().XmlName, sitting.BirdPose().Action, 0, at);
}

// The goods come in two halves, an action and the one after it, and the bird is drawn between
// them, so that the second half covers part of it. The anchor is a row in the frame table of the
// goods, whose G_X and G_Y shift the bird from the origin of the goods.
void DrawOnGoods(Gallery& gallery, Image& image, const Sitting& sitting, Placement at) {
  const auto& [goods, action] = sitting.GoodsLook();
  const auto& frame = gallery.Tables(goods).frames.at(sitting.AnchorFrame());
  gallery.Draw(image, goods, action, 0, at);
  DrawBird(gallery, image, sitting, {at.x + frame[SpriteAnimFile::FRAME_G_X], at.y + frame[SpriteAnimFile::FRAME_G_Y]});
  gallery.Draw(image, goods, action + 1, 0, at);
}

void DrawBothHalves(Gallery& gallery, Image& image, const std::string& prop, int action, Placement at) {
  for (const int half : {action, action + 1}) gallery.Draw(image, prop, half, 0, at);
}

// Picture y grows downwards, so taking kGroundDepth off lifts the origin by 50 pixels and leaves
// room in the cell for what hangs below it.
void AddLook(Gallery& gallery, Sheet& sheet, const GoodsData& prop, int action) {
  sheet.Add(DataSet::GetGoodsName(prop), [&](Image& image, Placement at) {
    DrawBothHalves(gallery, image, prop.ImageName, action, {at.x, at.y - kGroundDepth});
  });
}

bool IsLarge(Gallery& gallery, int bird) {
  constexpr int kLargeHeight = 250;
  return gallery.Texture(TextureAssetName(DataSet::Chara[bird].CharaImageName)).Height() >= kLargeHeight;
}

// Every combination of pose, look and anchor that the goods offers, once with a small and once with a large bird.
std::vector<Sitting> DistinctSittings(Gallery& gallery, int goods) {
  // The key sorts small birds before large ones, then by pose, look and anchor, which fixes the
  // order of the cells on the sheet.
  std::map<std::tuple<bool, int, int, int>, std::vector<Sitting>> kinds;
  for (int bird = 0; bird < kCharaCount; ++bird) {
    const auto& set = *DataSet::FindAnimeSet(bird, goods);
    for (int entry = 0; entry < set.Count(); ++entry) {
      kinds[{IsLarge(gallery, bird), set.KivoAnimeArray[entry], set.GoodsAnimeArray[entry], set.XYArray[entry]}]
          .push_back({bird, goods, entry});
    }
  }
  // Taking turns among the candidates shows the whole cast over the sheets.
  std::vector<Sitting> chosen;
  for (const auto& [kind, candidates] : kinds) {
    // With goods 2, three sittings already chosen and four candidates, (2 * 7 + 3 * 5) % 4 picks
    // candidate 1. A kind exists only once a candidate was pushed to it, so the divisor is never
    // zero.
    chosen.push_back(candidates[(goods * kColumns + chosen.size() * kSeatCount) % candidates.size()]);
  }
  return chosen;
}

void WriteGoods(Gallery& gallery, const GoodsData& goods, const fs::path& folder) {
  Sheet sheet(kColumns, kPropCell);
  AddLook(gallery, sheet, goods, 0);
  for (const Sitting& sitting : DistinctSittings(gallery, goods.ID)) {
    // Each look takes up two actions, one per half, so action 4 is captioned as look 2.
    const auto caption = fmt::format("{}, look {}, anchor {}", sitting.BirdPose().XmlName,
                                     sitting.GoodsLook().Action / 2, sitting.AnchorFrame());
    sheet.Add(caption, [&](Image& image, Placement at) {
      DrawOnGoods(gallery, image, sitting, {at.x, at.y - kGroundDepth});
    });
  }
  sheet.Write(folder / (goods.ImageName + ".png"));
}

void WriteDishes(Gallery& gallery, const fs::path& file) {
  constexpr int kStages = 3;
  Sheet sheet(kLiveGohanCount, {330, 330});
  // The sheet is as wide as there are dishes, so each pass of the outer loop fills one row with a
  // single stage. Stages 0, 1 and 2 start at actions 0, 2 and 4, as each has two halves.
  for (int stage = 0; stage < kStages; ++stage) {
    for (int food = 0; food < kLiveGohanCount; ++food) AddLook(gallery, sheet, DataSet::Gohan[food], 2 * stage);
  }
  sheet.Write(file);
}

void WriteIcons(Gallery& gallery, const fs::path& file) {
  Sheet sheet(kColumns + 2, {400, 350}, Sheet::kCream);
  for (const auto* list : {&DataSet::Goods, &DataSet::Gohan, &DataSet::Item}) {
    for (const auto& record : *list) {
      if (record.Type == GoodsKind::kInactive) continue;
      sheet.AddTexture(DataSet::GetGoodsName(record), gallery.Texture(TextureAssetName(record.ImageName)));
    }
  }
  sheet.Write(file);
}

// A full house, different on each place. A stage shows no goods, dish or crow.
void WritePlace(Gallery& gallery, const PlaceData& place, const fs::path& folder) {
  enum Slot { Sparrow, Dish, Crow };
  Image image = gallery.Texture(TextureAssetName(place.FileName));
  const auto pointOf = [&](int slot) {
    const DataPoint point = *DataSet::FindPlacePoint(place.ID, slot);
    // Points count in units from the middle of the picture with y upwards, while pixels count from
    // the top left with y downwards. On a picture 1000 pixels high, a y of 1.5 lands at 500 - 150
    // = 350.
    return Placement{std::round(image.Width() / 2.0 + point.x * kPixelsPerUnit),
                     std::round(image.Height() / 2.0 - point.y * kPixelsPerUnit)};
  };
  // Sorted by pixel y, so what stands higher in the picture is drawn first and what stands lower
  // overlaps it.
  std::map<double, int> backToFront;
  for (int slot = 0; slot < kFirstSeat + kSeatCount; ++slot) backToFront[pointOf(slot).y] = slot;

  const bool isStage = place.Type == PlaceKind::kStage;
  for (const auto& [depth, slot] : backToFront) {
    const Placement at = pointOf(slot);
    // The next slot moves the bird on by 5 and the goods by 7, and the next place by 3 and 9,
    // before the remainder brings them into range. Entry 0 is used throughout, so the chosen pair
    // needs at least one entry.
    const Sitting sitting{(place.ID * 3 + slot * 5) % kCharaCount, (place.ID * 9 + slot * 7 + 3) % kGoodsCount, 0};
    if (slot == Sparrow) {
      gallery.Draw(image, "suzume_000_anime", 0, 0, at);
    } else if (isStage) {
      // The goods still decide the bird's pose here, but with none drawn there is no anchor to
      // add, and the bird goes on the point itself.
      if (slot >= kFirstSeat) DrawBird(gallery, image, sitting, at);
    } else if (slot == Dish) {
      DrawBothHalves(gallery, image, DataSet::Gohan[place.ID % kLiveGohanCount].ImageName, 0, at);
    } else if (slot == Crow) {
      gallery.Draw(image, "other_000_anime", 0, 0, at);
    } else {
      DrawOnGoods(gallery, image, sitting, at);
    }
  }
  WriteBytes(folder / (NumberedName("place_", place.ID) + ".png"), image.ToPng());
}

}  // namespace

void WriteScenerySheets(Gallery& gallery, const fs::path& folder) {
  DataSet::SetLanguage(eLocaleLanguage::EN);
  WriteDishes(gallery, folder / "dishes.png");
  WriteIcons(gallery, folder / "icons.png");
  for (const auto& goods : DataSet::Goods) WriteGoods(gallery, goods, folder);
  for (const auto& place : DataSet::Place) {
    if (place.Type != PlaceKind::kInactive) WritePlace(gallery, place, folder);
  }
}

}  // namespace bake
