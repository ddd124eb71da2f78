/*
 * Wraps the platform's file calls for the transfer and keeps no state of its own. The overloads
 * that take a name and a folder resolve them to a path and hand on to those that take a path. Copy
 * goes through memory, by Load and Save, while Move is a rename.
 */
#include "online/transfer/FileUtil.h"

#include <fnmatch.h>

#include "framework/save/FilePathUtil.h"
#include "platform/Files.h"

namespace QbLib::DataTransfer {

bool FileUtil::Save(const Path& filePath, ByteView bytes) { return platform::WriteFile(filePath, bytes).Ok(); }

bool FileUtil::Save(std::string_view fileName, ByteView bytes, const Path& dirPath) {
  return Save(FilePathUtil::GetFilePath(fileName, dirPath), bytes);
}

bool FileUtil::Load(const Path& filePath, Bytes& bytes) {
  platform::ReadResult file = platform::ReadFile(filePath);
  if (!file.Found()) return false;
  // With a buffer of 4 bytes and a file of 10, the first 4 are read; with 10 and 4, the last 6
  // bytes of the buffer stay as they were.
  if (bytes.empty()) {
    bytes = std::move(file.bytes);
  } else {
    std::copy_n(file.bytes.begin(), std::min(file.bytes.size(), bytes.size()), bytes.begin());
  }
  return true;
}

bool FileUtil::Load(std::string_view fileName, Bytes& bytes, const Path& dirPath) {
  return Load(FilePathUtil::GetFilePath(fileName, dirPath), bytes);
}

bool FileUtil::Copy(std::string_view srcName, std::string_view distName, bool overwriteFlag, const Path& dirPath) {
  const Path target = FilePathUtil::GetFilePath(distName, dirPath);
  // Has to be empty, so that Load takes the whole file.
  Bytes bytes;
  return (overwriteFlag || !platform::FileExists(target)) && Load(srcName, bytes, dirPath) && Save(target, bytes);
}

bool FileUtil::Move(std::string_view srcName, std::string_view distName, const Path& dirPath) {
  const Path target = FilePathUtil::GetFilePath(distName, dirPath);
  // The target is checked first because a rename would replace it.
  return !platform::FileExists(target) && platform::RenameFile(FilePathUtil::GetFilePath(srcName, dirPath), target);
}

bool FileUtil::Delete(const Path& filePath) { return platform::RemoveFile(filePath); }

bool FileUtil::Delete(std::string_view fileName, const Path& dirPath) {
  return Delete(FilePathUtil::GetFilePath(fileName, dirPath));
}

std::vector<FileUtil::Path> FileUtil::Search(const std::string& pattern) {
  std::vector<Path> found;
  // Two codes, so that an entry whose type cannot be read is passed over without ending the walk,
  // as `error` does.
  std::error_code error, ignored;
  for (std::filesystem::recursive_directory_iterator entry(FilePathUtil::GetDefaultRoot(), error), end;
       !error && entry != end; entry.increment(error)) {
    // Only the last part of the path is compared, so "*.dat" also finds files in subfolders.
    if (entry->is_regular_file(ignored) && fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0)
      found.push_back(*entry);
  }
  // A directory is walked in no particular order; sorting makes the result repeatable.
  std::ranges::sort(found);
  return found;
}

}  // namespace QbLib::DataTransfer
