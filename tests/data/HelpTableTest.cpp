/*
 * Walks the help table once by topic and once by language, checking the row order and the markers
 * inside the texts. Row 0 is the category; after it each title opens a topic that runs to a blank
 * row.
 */
#include <gtest/gtest.h>

#include "data/help/HelpDataStorage_Data.h"

namespace Qb::Kivo {
namespace {

using Row = HelpDataStorageHelpData;
const auto& kRows = HelpDataStorage_Data::HelpDataStorageHelpDataList;

TEST(HelpTable, EachTitleIsFollowedByItsLinesAndABlankOne) {
  std::vector<int> lineCounts;
  ASSERT_EQ(kRows[0].kind, Row::kCategory);
  for (int i = 1; i < kRows.Count(); ++i) {
    const Row& row = kRows[i];
    // A title opens a new count and any other row adds to the last one, so row 1 must be a title
    // or back() would read an empty vector.
    row.kind == Row::kTitle ? lineCounts.push_back(0) : void(++lineCounts.back());
    EXPECT_EQ(row.subCate, std::ssize(lineCounts));
    if (const Row* next = kRows.Find(i + 1); !next || next->kind == Row::kTitle) {
      EXPECT_EQ(row.str[Row::kJapanese] + row.str[Row::kEnglish], "") << "topic " << row.subCate;
    }
  }
  // The blank closing row is counted too.
  EXPECT_EQ(lineCounts, (std::vector{7, 19, 14, 12, 21, 9, 10, 7, 21, 27, 4, 12, 4, 15, 5, 8}));
}

TEST(HelpTable, BothLanguagesShowEveryPictureInOrderAndCloseTheirHighlights) {
  for (const int column : {Row::kJapanese, Row::kEnglish}) {
    int pictures = 0;
    for (const Row& row : kRows) {
      const std::string& line = row.str[column];
      if (line.find("image") != line.npos) {
        ++pictures;
        // Numbers have two digits: the ninth picture is !image09! and the tenth !image10!.
        EXPECT_EQ(line, (pictures < 10 ? "!image0" : "!image") + std::to_string(pictures) + "!");
      }
      if (const size_t opening = line.rfind("【"); opening != line.npos) {
        EXPECT_NE(line.find("】", opening), line.npos) << line;
      }
    }
    EXPECT_EQ(pictures, kHelpPictureCount);
  }
}

}  // namespace
}  // namespace Qb::Kivo
