// The folders that a device transfer works in, and paths inside them. The
// private folder is the one that holds the save files.
#pragma once

#include <filesystem>
#include <string_view>

namespace QbLib::DataTransfer {

class FilePathUtil {
 public:
  static std::filesystem::path GetPrivateRoot();
  // The public data folder unless another was set.
  static std::filesystem::path GetDefaultRoot();
  // An empty path restores the public data folder.
  static void SetDefaultRoot(std::filesystem::path path) { defaultDataPath = std::move(path); }

  // In the default folder when `dirPath` is empty.
  static std::filesystem::path GetFilePath(std::string_view fileName, const std::filesystem::path& dirPath);
  static std::filesystem::path GetPrivateFilePath(std::string_view fileName);
  static std::filesystem::path GetDefaultFilePath(std::string_view fileName);

 private:
  static inline std::filesystem::path defaultDataPath;
};

}  // namespace QbLib::DataTransfer
