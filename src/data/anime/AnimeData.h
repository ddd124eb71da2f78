// The numbered animation slots of birds and goods. A slot names a sprite animation and the action to start it at;
// scenes, invitations and pose sets speak only in slot numbers.
#pragma once

#include <array>
#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

struct AnimeData {
  std::string XmlName;  // without the asset prefix; empty in an unused slot
  int Action = 0;
};

// A slot number means the same pose for every bird.
struct CharaAnimeData {
  static constexpr int kSlotCount = 30;

  std::array<AnimeData, kSlotCount> AnimeArray;
};

// Slot 0 is the goods without a bird. Actions are even: action + 1 is the half that is drawn in front of the bird.
struct GoodsAnimeData {
  static constexpr int kSlotCount = 15;

  std::array<AnimeData, kSlotCount> AnimeArray;
};

struct CharaAnimeDataSet {
  static const Table<CharaAnimeData> CharaAnimeDataList;  // by bird ID
};

struct GoodsAnimeDataSet {
  static const Table<GoodsAnimeData> GoodsAnimeDataList;  // by goods ID
};

}  // namespace Qb::Kivo
