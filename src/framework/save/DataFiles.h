// The game's own files in its private folder, read and written whole. A write
// never leaves half a file, and every failure is a result.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "framework/codec/Bytes.h"

namespace Qb::Kivo::Util {

inline constexpr std::string_view m_FileExtension = ".sav";
// How long a save whose write failed waits for its next try.
inline constexpr float kSaveRetrySeconds = 10;

// The public folder holds what is handed to other programs.
std::filesystem::path GetDataFileName(std::string_view _file_name, std::string_view _file_extension = m_FileExtension,
                                      bool isPublicPath = false);

bool CheckDataFileExists(std::string_view _file_name);
bool CheckDataFileExistsSetExtension(std::string_view _file_name, std::string_view _file_extension);

// On failure the old file stays as it was.
bool SaveDataFile(std::string_view _file_name, ByteView _buffer);
bool SaveDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension, ByteView _buffer);
bool SaveDataFileSetExtensionPublicPath(std::string_view _file_name, std::string_view _file_extension,
                                        ByteView _buffer);

// An empty buffer becomes the whole file. Any other keeps its length and takes as much of the file as fits. When the
// file cannot be read the buffer stays as it is, and `_doCreate` writes it as the file.
bool LoadDataFile(std::string_view _file_name, Bytes& _buffer, bool _doCreate = false);
bool LoadDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension, Bytes& _buffer,
                              bool _doCreate = false);
// The same for a file anywhere.
bool LoadFile(const std::filesystem::path& path, Bytes& _buffer);

// A missing file counts as deleted.
bool DeleteDataFile(std::string_view _file_name);
bool DeleteDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension);

// With everything below it, over what is there.
bool CopyDirectory(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName);

// Sees to it that a data file that could not be loaded is kept as NAME.sav.bad before anything replaces it.
class BadFileKeeper {
 public:
  void Keep(std::string_view fileName);
  // False while a file that failed to load has no copy, as on a full disk. It tries again to make one.
  bool MayReplace(std::string_view fileName);

 private:
  std::set<std::string, std::less<>> unkept;
};

}  // namespace Qb::Kivo::Util
