// The release notes on the menu's update-news panel.
#pragma once

#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

struct UpdateText_Data {
  static const Table<std::string> stringList;  // by language
};

}  // namespace Qb::Kivo
