/*
 * Keeps the release notes as a table of strings, with Japanese at index 0, English at 1 and three
 * empty entries after them.
 */
#include "data/UpdateText_Data.h"

namespace Qb::Kivo {
namespace {

std::vector<std::string> BuildNotes() {
  return {
      "[ Ver 1.7.1 ]\n･ ゲームが起動しない不具合を修正しました\n\n"
      "[ Ver 1.7.0 ]\n･ とりを1羽追加しました\n･ グッズを1つ追加しました",
      "[ Ver 1.7.1 ]\n･ Fix game launch issue.\n\n"
      "[ Ver 1.7.0 ]\n･ Add one character.\n･ Add one goodie.",
      "",
      "",
      "",
  };
}

}  // namespace

// Constant initialization stores just the function pointer; the strings are built on first access.
constinit const Table<std::string> UpdateText_Data::stringList{BuiltOnce<BuildNotes>};

}  // namespace Qb::Kivo
