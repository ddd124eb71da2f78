// The game's own files in its private folder, read and written whole. A write
// never leaves half a file, and every failure is a result.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <string>

#include "framework/codec/Bytes.h"
#include "platform/Files.h"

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
platform::WriteResult SaveDataFile(std::string_view _file_name, ByteView _buffer);
platform::WriteResult SaveDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension,
                                               ByteView _buffer);
platform::WriteResult SaveDataFileSetExtensionPublicPath(std::string_view _file_name, std::string_view _file_extension,
                                                         ByteView _buffer);

// An empty buffer becomes the whole file. Any other keeps its length and takes as much of the file as fits. When the
// file cannot be read the buffer stays as it is, and `_doCreate` writes it as the file.
bool LoadDataFile(std::string_view _file_name, Bytes& _buffer, bool _doCreate = false);
bool LoadDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension, Bytes& _buffer,
                              bool _doCreate = false);
// The same for a file anywhere.
bool LoadFile(const std::filesystem::path& path, Bytes& _buffer);

// Runs a write on a thread of its own once every write begun before it is over, and gives its result. Without a
// running engine it is written at once. However the process ends, short of a kill, it waits for these writes first.
// `name` says what is written, to whoever waited for it.
std::shared_future<platform::WriteResult> WriteBeside(std::string name, std::function<platform::WriteResult()> write);
// Waits for the writes begun beside the game; any thread may. Every write and removal here does so first, so that the
// files change in the order in which the game asks, and a kill leaves them as they were at one moment of that.
void WaitForWritesBeside();
// How long the waits for those writes took since the last time this was asked, and for which files they waited.
struct WriteWaits {
  double seconds = 0;
  std::string files;
};
WriteWaits TakeWaitsForWritesBeside();

// A missing file counts as deleted.
bool DeleteDataFile(std::string_view _file_name);
bool DeleteDataFileSetExtension(std::string_view _file_name, std::string_view _file_extension);

// With everything below it, over what is there.
bool CopyDirectory(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName);

// The rule for a file that the game reads whole and writes whole, in one place. A file that cannot be used, or that the
// game would not write back byte for byte as it read it (bytes over or missing, a value it had to change), is kept as
// NAME.bad before anything replaces it. One that was read all the same is then written again as the game holds it, so
// that the player hears of it at one start only; the copy stays.
class BadFileKeeper {
 public:
  // For a file that cannot be used at all. It stays in place, since a later start may be able to read it.
  void Keep(const std::filesystem::path& file);
  // After a load that used what it read: `again` is what the values read come to when written.
  platform::WriteResult Settle(const std::filesystem::path& file, ByteView read, ByteView again);
  // Fails without writing while a file that could not be used has no copy yet, as on a full disk; it tries again to
  // make one first.
  platform::WriteResult Write(const std::filesystem::path& file, ByteView bytes);
  platform::WriteResult MayReplace(const std::filesystem::path& file);

 private:
  std::set<std::filesystem::path> unkept;
};

}  // namespace Qb::Kivo::Util
