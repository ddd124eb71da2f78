// The name that the player gave the sparrow, kept in a text file of its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Qb::Kivo {

class SuzumeNameData {
 public:
  static constexpr std::string_view FileName = "suzumeName.txt";

  static std::filesystem::path path();
  // Empty when there is no file or it cannot be read.
  static std::string Name();
  // An empty name is ignored. False when the file could not be written; the old name then stays.
  static bool SetName(std::string_view name);
};

}  // namespace Qb::Kivo
