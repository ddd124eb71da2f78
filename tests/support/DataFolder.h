// The files that lie directly in a folder, as one value that can be compared and put back.
#pragma once

#include <fstream>
#include <map>

#include "platform/Files.h"

namespace support {

using FolderContents = std::map<std::string, platform::Bytes>;

inline FolderContents ReadFolder(const std::filesystem::path& folder) {
  FolderContents files;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.is_regular_file()) files[file.path().filename()] = platform::ReadFile(file).bytes;
  }
  return files;
}

// Whatever the folder held is gone afterwards.
inline void WriteFolder(const std::filesystem::path& folder, const FolderContents& files) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << platform::AsText(bytes);
}

}  // namespace support
