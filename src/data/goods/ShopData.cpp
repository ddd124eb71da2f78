/*
 * Lists what the shop sells, in which currency and at what price. An ID has a meaning only
 * together with its kind: ID 0 is an item in row 4 and a goods in row 7. Goods fill rows 7 to 41
 * in ascending GoodsData::Priority, which for them is the row number plus 93, so the shop and the
 * goods screen agree in order as long as both are changed together. Food 0 has no row, since it is
 * never sold.
 */
#include "data/goods/ShopData.h"

#include "data/goods/GoodsData.h"

namespace Qb::Kivo {
namespace {

constexpr int kGohan = GoodsKind::kGohan;
constexpr int kItem = GoodsKind::kItem;
constexpr int kGoods = GoodsKind::kGoods;
// The IDs of these rows point into the item list, and the amount is the number of feathers
// received. Changing there and back costs half: 1000 feathers become 10 rainbow ones, which buy
// back 500.
constexpr int kExchange = GoodsKind::kExchange;
constexpr int kFeathers = 0;
constexpr int kRainbow = 1;

// The tutorial has the player buy row 7 with exactly the feathers that a new game starts with.
std::vector<ShopData> BuildShop() {
  // clang-format off
  return {
    // row  ID       kind  amount   currency  price
      {  0,  1,    kGohan,      1, kFeathers,    30},
      {  1,  2,    kGohan,      1, kFeathers,    80},
      {  2,  3,    kGohan,      1,  kRainbow,     2},
      {  3,  4,    kGohan,      1,  kRainbow,     5},
      {  4,  0,     kItem,      1,  kRainbow,    10},
      {  5, 18, kExchange,      5, kFeathers,   500},
      {  6, 19, kExchange,    500,  kRainbow,    10},
      {  7,  0,    kGoods,      1, kFeathers,   120},
      {  8,  1,    kGoods,      1, kFeathers,   150},
      {  9,  2,    kGoods,      1, kFeathers,   150},
      { 10,  3,    kGoods,      1, kFeathers,   150},
      { 11,  4,    kGoods,      1, kFeathers,   280},
      { 12,  5,    kGoods,      1, kFeathers,   520},
      { 13,  6,    kGoods,      1, kFeathers,  1200},
      { 14,  7,    kGoods,      1,  kRainbow,    35},
      { 15,  8,    kGoods,      1,  kRainbow,    50},
      { 16, 33,    kGoods,      1, kFeathers,  2600},
      { 17,  9,    kGoods,      1,  kRainbow,    60},
      { 18, 10,    kGoods,      1, kFeathers,  3000},
      { 19, 11,    kGoods,      1,  kRainbow,   120},
      { 20, 28,    kGoods,      1, kFeathers,  4200},
      { 21, 29,    kGoods,      1,  kRainbow,   140},
      { 22, 12,    kGoods,      1, kFeathers,  6000},
      { 23, 13,    kGoods,      1,  kRainbow,   210},
      { 24, 14,    kGoods,      1,  kRainbow,   350},
      { 25, 15,    kGoods,      1,  kRainbow,   350},
      { 26, 16,    kGoods,      1,  kRainbow,   110},
      { 27, 22,    kGoods,      1, kFeathers,   580},
      { 28, 21,    kGoods,      1,  kRainbow,    15},
      { 29, 23,    kGoods,      1, kFeathers,   860},
      { 30, 24,    kGoods,      1,  kRainbow,    30},
      { 31, 25,    kGoods,      1,  kRainbow,    30},
      { 32, 26,    kGoods,      1,  kRainbow,    60},
      { 33, 34,    kGoods,      1,  kRainbow,    80},
      { 34, 27,    kGoods,      1,  kRainbow,   230},
      { 35, 30,    kGoods,      1,  kRainbow,    50},
      { 36, 31,    kGoods,      1, kFeathers,  2700},
      { 37, 32,    kGoods,      1,  kRainbow,   220},
      { 38, 17,    kGoods,      1,  kRainbow,   240},
      { 39, 18,    kGoods,      1,  kRainbow,   380},
      { 40, 19,    kGoods,      1,  kRainbow,   380},
      { 41, 20,    kGoods,      1,  kRainbow,   420},
  };
  // clang-format on
}

}  // namespace

// Row numbers are positions, so a row inserted among the foods or items would shift the goods,
// including the one that the tutorial relies on.
constinit const Table<ShopData> ShopDataSet::ShopDataList{BuiltOnce<BuildShop>};

}  // namespace Qb::Kivo
