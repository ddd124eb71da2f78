// A few named colours, as values and as codes for colour tags.
#pragma once

#include <string>

#include "engine/Math.h"

namespace Qb::Kivo {
namespace Util {

enum class eColorList {
  Black = 0,
  White = 1,
  Red = 2,
  Blue = 3,
  Yellow = 4,
  Orange = 5,
  Purple = 6,
  Green = 7,
  Pink = 8,
  SkyBlue = 9,
  GreenYellow = 10,
  Gray = 11,
  Brown = 12,
  LightGreen = 13,
};

}  // namespace Util

// A value outside the list is white, and has an empty code.
struct eColorListExtension {
  static engine::Color GetColor(Util::eColorList color);
  static std::string GetString(Util::eColorList color);
};

}  // namespace Qb::Kivo
