// What the picture book says of each bird, in one language. Columns are indexed by CharaData::CharaTextID; a missing
// text is empty and has no fall-back.
#pragma once

#include <array>
#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

struct CharaDataText {
  using Column = std::array<std::string, 50>;

  Column Name;
  Column Gakki;  // instrument
  Column Personality;
  Column Kind;  // species
  Column Secret1;
  Column Secret2;
  Column Secret3;
};

struct CharaDataTextSet {
  static const Table<CharaDataText> CharaDataTextList;  // by language
};

}  // namespace Qb::Kivo
