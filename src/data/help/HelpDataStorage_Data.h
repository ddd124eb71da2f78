// The help pages as one table in display order: the category, then each topic's title followed by its lines. A line
// is one line on screen, or a picture marker such as "!image01!"; 【 】 mark a highlight.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/Table.h"

namespace Qb::Kivo {

struct HelpDataStorageHelpData {
  enum Kind { kCategory = 0, kTitle = 1, kLine = 2 };
  enum Column { kJapanese = 0, kEnglish = 1, kColumnCount = 6 };
  static constexpr int32_t kAllPlatforms = 511;

  int16_t cate = 1;     // from 1
  int16_t subCate = 0;  // the topic, from 1; 0 on the category's own row
  int16_t kind = kCategory;
  int32_t platform = kAllPlatforms;  // a bit for each HelpDataStorage::Platform that shows the row
  std::array<std::string, kColumnCount> str;
};

inline constexpr int kHelpPictureCount = 23;

struct HelpDataStorage_Data {
  static const Table<HelpDataStorageHelpData> HelpDataStorageHelpDataList;
};

}  // namespace Qb::Kivo
