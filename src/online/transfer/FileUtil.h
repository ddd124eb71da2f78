// File operations of the device transfer. Every failure is a false, and a failed write leaves the old file. An empty
// `dirPath` stands for the default folder.
#pragma once

#include <filesystem>
#include <vector>

#include "framework/codec/Bytes.h"

namespace QbLib::DataTransfer {

using Qb::Kivo::Bytes;
using Qb::Kivo::ByteSpan;
using Qb::Kivo::ByteView;

class FileUtil {
 public:
  using Path = std::filesystem::path;

  static bool Save(const Path& filePath, ByteView bytes);
  static bool Save(std::string_view fileName, ByteView bytes, const Path& dirPath);

  // An empty buffer becomes the whole file. Any other keeps its size and is filled from the start as far as the file
  // goes.
  static bool Load(const Path& filePath, Bytes& bytes);
  static bool Load(std::string_view fileName, Bytes& bytes, const Path& dirPath);

  static bool Copy(std::string_view srcName, std::string_view distName, bool overwriteFlag, const Path& dirPath = {});
  // Fails rather than replace a file.
  static bool Move(std::string_view srcName, std::string_view distName, const Path& dirPath = {});

  // A missing file is no failure.
  static bool Delete(const Path& filePath);
  static bool Delete(std::string_view fileName, const Path& dirPath);

  // The files in and below the default folder whose names match a pattern with * and ?.
  static std::vector<Path> Search(const std::string& pattern);
};

}  // namespace QbLib::DataTransfer
