// A fresh folder that is removed with everything in it, and shorthands for the files of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/Files.h"

namespace support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kivora-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

// Empty when the file is missing.
inline std::string ReadText(const std::filesystem::path& path) {
  return std::string(platform::AsText(platform::ReadFile(path).bytes));
}

inline void WriteText(const std::filesystem::path& path, std::string_view text) {
  if (!platform::WriteFile(path, platform::AsBytes(text))) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace support
